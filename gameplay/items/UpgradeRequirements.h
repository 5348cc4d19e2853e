#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ItemVInventory {

// What one upgrade costs, as parallel lists: the item with id ItemsIds[i] is needed ItemsCount[i]
// times. The id "soft" stands for an amount of soft currency, which the backpack leaves to the
// caller; by convention the shard id comes first and "soft" after it.
struct UpgradeRequirements {
    static constexpr const char* SoftCurrencyId = "soft";

    std::vector<std::string> ItemsIds;
    std::vector<int32_t> ItemsCount;

    bool operator==(const UpgradeRequirements&) const = default;
};

} // namespace ItemVInventory
