#include "services/rankings/GlobalArenaScoringRequirement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Rankings::GlobalArenaScoringRequirement;

struct TrophyCase {
    int32_t mine;
    int32_t theirs;
    int32_t win;
    int32_t loss;
};

// The trophy change of a win and of a loss with `mine` trophies against an opponent with
// `theirs`: the first eight are the rule's worked values.
TEST(TrophyRuleTest, TheChangeOfAWinAndOfALossByBothTrophyCounts) {
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    const TrophyCase cases[] = {
        {100, 100, 29, -20},  {0, 0, 29, 0},          {0, 100, 37, 0},       {500, 100, 0, -41},
        {100, 500, 61, 0},    {1000, 0, 0, -73},      {10, 30, 31, -10},     {15, 0, 28, -15},
        // Far apart: the loss never costs more than the player holds, and huge differences are
        // computed in single precision without overflow.
        {3, 5000, 426, 0},    {6, 1, 29, -6},         {0, most, 170510240, 0}, {most, 0, 0, -114031400},
    };
    for (const TrophyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mine << " against " << c.theirs);
        EXPECT_EQ(GlobalArenaScoringRequirement::TrophyChange(true, c.mine, c.theirs), c.win);
        EXPECT_EQ(GlobalArenaScoringRequirement::TrophyChange(false, c.mine, c.theirs), c.loss);
    }
}

} // namespace
