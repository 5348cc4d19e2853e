#pragma once

#include <cstdint>
#include <string>

// The result of a match from both final scores: won when this player's score is higher, a tie
// when both are equal, lost otherwise.
struct MatchDecision {
    bool won = false;
    bool tie = false;

    static MatchDecision Decide(float playerScore, float opponentScore);

    bool operator==(const MatchDecision&) const = default;

    // 1 won, 0 tie, -1 lost, as the end-of-game statistics report it.
    int32_t Result() const;
    // "won", "tie" or "lost".
    const char* Word() const;
    // The loot context of the result in that arena: "win.<arena>" when won, "lose.<arena>" otherwise
    // (a tie included).
    std::string RewardContext(int32_t arenaIndex) const;
    // The info line that records the decision: "Match decided: 30 to 12.5, won".
    static std::string LogLine(float playerScore, float opponentScore);
};
