/*
 * Compares two final scores exactly and turns the outcome into a number, a word, a loot context
 * and a log line.
 */
#include "gameplay/match/MatchDecision.h"

#include "utilities/extensions/NumberFormat.h"

MatchDecision MatchDecision::Decide(float playerScore, float opponentScore) {
    return {.won = playerScore > opponentScore, .tie = playerScore == opponentScore};
}

int32_t MatchDecision::Result() const {
    // Decide never sets both flags, so testing tie first here and won first in Word picks the same
    // case.
    return tie ? 0 : won ? 1 : -1;
}

const char* MatchDecision::Word() const {
    return won ? "won" : tie ? "tie" : "lost";
}

std::string MatchDecision::RewardContext(int32_t arenaIndex) const {
    return (won ? "win." : "lose.") + std::to_string(arenaIndex);
}

std::string MatchDecision::LogLine(float playerScore, float opponentScore) {
    return "Match decided: " + Common::Utils::InvariantText(playerScore) + " to " +
           Common::Utils::InvariantText(opponentScore) + ", " + Decide(playerScore, opponentScore).Word();
}
