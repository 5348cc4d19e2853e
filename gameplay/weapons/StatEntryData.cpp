/*
 * Turns a stat entry read from content into a weapon modifier: the name is resolved against the
 * given stat list before the amount is checked, so an entry wrong in both ways is refused for its
 * name.
 */
#include "gameplay/weapons/StatEntryData.h"

#include "gameplay/content/ContentReading.h"
#include "gameplay/content/weapons/WeaponStat.h"

#include <cmath>

namespace Weapons {

std::shared_ptr<WeaponStat> FindStat(const std::string& name, const std::vector<std::shared_ptr<WeaponStat>>& stats) {
    auto stat = Content::FindNamed(stats, name);
    if (!stat) {
        Content::Refuse("it names the unknown stat " + Content::Quoted(name));
    }
    return stat;
}

std::shared_ptr<WeaponStats::Modifier> MakeStatEntry(const StatEntryData& data,
                                                     const std::vector<std::shared_ptr<WeaponStat>>& stats) {
    auto stat = FindStat(data.stat, stats);
    // Infinity is refused along with NaN; zero and negative amounts pass.
    if (!std::isfinite(data.amount)) {
        Content::Refuse("the amount of its stat " + Content::Quoted(data.stat) + " is not a number");
    }
    return std::make_shared<WeaponStats::Modifier>(std::move(stat), data.amount);
}

} // namespace Weapons
