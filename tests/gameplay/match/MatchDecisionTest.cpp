#include "gameplay/match/MatchDecision.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The higher score wins, equal scores tie, a score that is not a number never wins; the result,
// the word, the log line and the loot context follow the decision (a tie is rewarded as a loss).
TEST(MatchDecisionTest, ScoresGiveTheResultAndItsNames) {
    struct Case {
        float player;
        float opponent;
        MatchDecision decision;
        int32_t result;
        std::string line;
        std::string context;
    };
    const std::vector<Case> cases = {
        {30, 12.5f, {.won = true, .tie = false}, 1, "Match decided: 30 to 12.5, won", "win.2"},
        {10, 40, {.won = false, .tie = false}, -1, "Match decided: 10 to 40, lost", "lose.2"},
        {20, 20, {.won = false, .tie = true}, 0, "Match decided: 20 to 20, tie", "lose.2"},
        {std::nanf(""), 0, {.won = false, .tie = false}, -1, "Match decided: NaN to 0, lost", "lose.2"},
    };
    for (const auto& c : cases) {
        const MatchDecision decision = MatchDecision::Decide(c.player, c.opponent);
        EXPECT_EQ(decision, c.decision) << c.line;
        EXPECT_EQ(decision.Result(), c.result) << c.line;
        EXPECT_EQ(MatchDecision::LogLine(c.player, c.opponent), c.line);
        EXPECT_EQ(decision.RewardContext(2), c.context) << c.line;
    }
}

} // namespace
