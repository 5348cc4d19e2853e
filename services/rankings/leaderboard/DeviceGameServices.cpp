/*
 * Imitates game services in memory: sign-in sets a flag, and that flag decides whether reports are
 * stored and whether loads find a score. The functions are static and share one GameServicesState,
 * fetched through the current runtime. Callbacks run before the call that received them returns,
 * so a caller must have its own state ready first. The screen functions do not look at the flag;
 * they record the screen and log it.
 */
#include "services/rankings/leaderboard/DeviceGameServices.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Common::Managers {

namespace {
// What the stand-in holds for one run.
struct GameServicesState {
    bool authenticated = false;
    std::map<std::string, int64_t> bestScores; // leaderboard -> the local player's best
    std::map<std::string, double> progress;
    std::vector<std::string> screens;
};

GameServicesState& State() {
    return Engine::Runtime::Current().Local<GameServicesState>();
}
} // namespace

void DeviceGameServices::Authenticate(const std::function<void(bool)>& done) {
    State().authenticated = true;
    Engine::Log::Info("Game services: the local player is signed in");
    if (done) {
        done(true);
    }
}

bool DeviceGameServices::IsAuthenticated() {
    return State().authenticated;
}

void DeviceGameServices::ReportScore(int64_t score, const std::string& leaderboardID,
                                     const std::function<void(bool)>& done) {
    GameServicesState& state = State();
    if (state.authenticated) {
        // try_emplace inserts only when the leaderboard is new, so a first score is kept even if
        // it is negative, and later ones have to beat it. With 50 stored, a report of 30 leaves 50
        // and a report of 70 makes it 70.
        auto [best, added] = state.bestScores.try_emplace(leaderboardID, score);
        best->second = added ? score : std::max(best->second, score);
        Engine::Log::Info("Game services: score " + std::to_string(score) + " on " + leaderboardID);
    }
    if (done) {
        // The answer is the sign-in flag, so a score that does not beat the best still counts as a
        // success.
        done(state.authenticated);
    }
}

void DeviceGameServices::LoadScores(
    const std::string& leaderboardID, Scope /*scope*/, int from, int count,
    const std::function<void(bool ok, const std::vector<Score>& scores, const Score& local)>& done) {
    GameServicesState& state = State();
    std::vector<Score> scores;
    // Rank 0 marks a player without a score; the value alone could not tell that from a stored
    // score of 0.
    Score local{leaderboardID, 0, 0, LocalUserID};
    const auto best = state.bestScores.find(leaderboardID);
    // Before sign-in, or with no score yet, the list stays empty and local keeps rank 0. A range
    // that starts at place 2 also gives an empty list, yet local then carries rank 1 and the
    // score.
    if (state.authenticated && best != state.bestScores.end()) {
        local.value = best->second;
        local.rank = 1;
        // The local player is the only one on a leaderboard of this device.
        if (from <= 1 && count >= 1) {
            scores.push_back(local);
        }
    }
    if (done) {
        done(state.authenticated, scores, local);
    }
}

void DeviceGameServices::ReportProgress(const std::string& achievementID, double progress, bool showsBanner,
                                        const std::function<void(bool)>& done) {
    GameServicesState& state = State();
    if (state.authenticated) {
        // The latest value replaces the earlier one even when it is lower, unlike the best score
        // in ReportScore: 60 and then 40 leaves 40.
        state.progress[achievementID] = progress;
        Engine::Log::Info("Game services: achievement " + achievementID + " at " + std::to_string(progress) +
                          (showsBanner && progress >= 100 ? ", its completion banner shown" : ""));
    }
    if (done) {
        done(state.authenticated);
    }
}

void DeviceGameServices::ShowLeaderboardUI(const std::string& leaderboardID) {
    State().screens.push_back(leaderboardID.empty() ? "leaderboard" : "leaderboard:" + leaderboardID);
    Engine::Log::Info("Game services: the system leaderboard screen opens " + leaderboardID);
}

void DeviceGameServices::ShowAchievementsUI() {
    State().screens.push_back("achievements");
    Engine::Log::Info("Game services: the system achievements screen opens");
}

// Returns a copy, so the caller holds a snapshot that later reports do not change.
std::map<std::string, double> DeviceGameServices::Progress() {
    return State().progress;
}

std::vector<std::string> DeviceGameServices::ScreensShown() {
    return State().screens;
}

} // namespace Common::Managers
