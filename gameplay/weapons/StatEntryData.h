#pragma once

#include "gameplay/content/weapons/WeaponStats.h"
#include "utilities/json/FieldDescription.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Weapons {

// A stat entry as content data names it: a stat of the stat list by name, and its amount.
struct StatEntryData {
    std::string stat;
    float amount = 0;
    static auto FieldDescription() {
        return std::tuple{Common::Utils::Field("stat", &StatEntryData::stat, Common::Utils::Required),
                          Common::Utils::Field("amount", &StatEntryData::amount, Common::Utils::Required)};
    }
};

// The stat named by the data, refused (Content::Refuse) when the list has no such stat.
std::shared_ptr<WeaponStat> FindStat(const std::string& name, const std::vector<std::shared_ptr<WeaponStat>>& stats);
// The entry the data describes; an unknown stat or an amount that is not a number is refused.
std::shared_ptr<WeaponStats::Modifier> MakeStatEntry(const StatEntryData& data,
                                                     const std::vector<std::shared_ptr<WeaponStat>>& stats);

} // namespace Weapons
