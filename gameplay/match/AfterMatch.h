#pragma once

#include "core/events/payloads/StatsEvent.h"
#include "gameplay/match/MatchDecision.h"

#include <cstdint>
#include <memory>
#include <vector>

class WeaponItemDefinition;
namespace Rewards {
class RewardData;
}

// What follows a decided match, from the economy and the interface around it: its rewards, the
// currency figures its statistics report and the screens queued on the way back to the menu.
namespace AfterMatch {

using RewardList = std::vector<std::shared_ptr<Rewards::RewardData>>;

// The loot module's rewards for the decision's reward context in that arena ("win.2", "lose.0");
// none without the module. Every call asks the module anew.
RewardList Rewards(const MatchDecision& decision, int32_t arenaIndex);
// The soft-currency multiplier of the weapon's stat set, 1 without a weapon or stat set.
float SoftMultiplier(const WeaponItemDefinition* weapon);
// Both currency balances (0 without their services) and the soft currency that the rewards' last
// currency reward adds with the multiplier, rounded to the nearest whole number.
Events::CurrencyFigures Currencies(const RewardList& rewards, float softMultiplier);
// Pushes the rate-us popup when its reminder is due after a match won or lost.
void TryShowRateUs(bool won);
// Grants the match's rewards at once, its currency rewards scaled by the multiplier first (the
// records themselves changed), so that they reach the store with the frame of the decision
// whatever happens after it; answers them as granted, for the rewards screen.
RewardList GrantRewards(const MatchDecision& decision, int32_t arenaIndex, float softMultiplier);
// Pushes the after-win chest ("after.win.<arena>", reported with the match's numeric id) when the
// match was won and a slot is free, then the rewards screen listing the rewards already granted.
void GiveRewards(const MatchDecision& decision, int32_t arenaIndex, const RewardList& granted, int64_t gameId);

} // namespace AfterMatch
