#pragma once

#include "gameplay/items/AbstractUpgradeBehaviour.h"

#include <string>

namespace ItemVInventory {

// A generic upgrade without a top level: each level costs shards of one id, 2 to the power of
// the level unless the settings say otherwise (ItemsUpgradeRequirementsModule), and changes
// nothing else.
class SimpleLineraUpgrade : public AbstractUpgradeBehaviour {
public:
    // The shard's id; empty: the item's id followed by "Shard".
    std::string customShardName;

    bool CanUpgrade(int32_t) override { return true; }
    ItemVInventory::UpgradeRequirements UpgradeRequirements(int32_t level, const ItemDefinition& item) override;
    void OnUpgrade(int32_t) override {}
    void SetUpgrade(int32_t) override {}
    int32_t MaxLevel() override { return -1; }
};

} // namespace ItemVInventory
