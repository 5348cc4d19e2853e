/*
 * Turns a moment into a period number and back, and a rank into the reward tier that holds it, by
 * plain arithmetic on the definition's own fields.
 */
#include "tools/gameserver/RankingDefinition.h"

namespace Tools::GameServer {

int64_t RankingDefinition::PeriodAt(int64_t unixSeconds) const {
    int64_t since = unixSeconds - periodOffsetSeconds;
    // Floor division: a time before the first period start belongs to period -1, not 0.
    int64_t period = since / periodSeconds;
    // With periods of 86400 seconds and offset 0, second -1 gives quotient 0 and remainder -1,
    // hence period -1.
    return since % periodSeconds < 0 ? period - 1 : period;
}

int64_t RankingDefinition::PeriodEnd(int64_t period) const {
    return (period + 1) * periodSeconds + periodOffsetSeconds;
}

const Tier* RankingDefinition::TierFor(size_t rank, size_t players) const {
    for (const Tier& tier : tiers) {
        if (tier.usePercentage == 1) {
            // Rank 5 of 50 players is 10 percent: it belongs to a tier starting at 10, not to one
            // ending there.
            double percent = players == 0 ? 0.0 : 100.0 * static_cast<double>(rank) / static_cast<double>(players);
            if (percent >= tier.from && percent < tier.to) {
                return &tier;
            }
        } else if (static_cast<double>(rank) >= tier.from && static_cast<double>(rank) <= tier.to) {
            return &tier;
        }
    }
    return nullptr;
}

} // namespace Tools::GameServer
