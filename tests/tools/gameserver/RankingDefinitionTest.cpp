/*
 * Checks how a ranking turns a time into a period number and a rank into a tier.
 */
#include "tools/gameserver/RankingDefinition.h"

#include <gtest/gtest.h>

namespace {

using Tools::GameServer::RankingDefinition;
using Tools::GameServer::Tier;

TEST(RankingDefinitionTest, PeriodsStartAtTheOffsetAndTimesBeforeItFallIntoEarlierPeriods) {
    RankingDefinition weekly;
    weekly.periodSeconds = 7 * 86400;
    weekly.periodOffsetSeconds = 4 * 86400; // Mondays 00:00 UTC
    EXPECT_EQ(weekly.PeriodAt(4 * 86400), 0);
    // One second before the offset must give -1. Integer division rounds towards zero and would
    // give 0, so the division has to round down.
    EXPECT_EQ(weekly.PeriodAt(4 * 86400 - 1), -1);
    EXPECT_EQ(weekly.PeriodAt(0), -1);
    EXPECT_EQ(weekly.PeriodAt(11 * 86400), 1);
    EXPECT_EQ(weekly.PeriodEnd(0), 11 * 86400);
    EXPECT_EQ(weekly.PeriodEnd(-1), 4 * 86400);
}

TEST(RankingDefinitionTest, TiersHoldRanksOrShares) {
    RankingDefinition ranking;
    ranking.tiers = {Tier{0, 10, 0, 0, 0}, Tier{1, 11, 1, 4, 0}, Tier{2, 12, 0, 50, 1}, Tier{3, 13, 50, 100, 1}};
    struct Case {
        size_t rank;
        size_t players;
        int tier; // -1: none
    };
    // Rank 4 is still in the tier of ranks 1 to 4, but rank 50 of 100, exactly 50 %, already
    // belongs to the tier from 50 to 100.
    const Case cases[] = {
        {0, 100, 0}, {1, 100, 1}, {4, 100, 1}, {5, 100, 2}, {49, 100, 2}, {50, 100, 3}, {99, 100, 3}, {0, 1, 0},
    };
    for (const Case& c : cases) {
        const Tier* tier = ranking.TierFor(c.rank, c.players);
        EXPECT_EQ(tier ? tier->tierNumber : -1, c.tier) << c.rank << " of " << c.players;
    }
    ranking.tiers.resize(2);
    EXPECT_EQ(ranking.TierFor(5, 100), nullptr);
}

} // namespace
