#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Common::Managers {

// Our stand-in for the phone's game services (a signed-in local player, leaderboards of best
// scores, achievement progress, the system's leaderboard and achievement screens), which a
// desktop does not have. It keeps what it is given for the run, answers at once, and logs every
// call and every screen a phone would open, so that a maintainer sees what would happen.
class DeviceGameServices {
public:
    // One score record of a leaderboard.
    struct Score {
        std::string leaderboardID;
        int64_t value = 0;
        // 1-based place on the leaderboard.
        int rank = 0;
        std::string userID;
    };
    enum class Scope { Global, FriendsOnly };
    static constexpr const char* LocalUserID = "local-player";

    // Signs the local player in; answers whether that succeeded (always, here).
    static void Authenticate(const std::function<void(bool)>& done);
    static bool IsAuthenticated();
    // Keeps the best score of the local player on the leaderboard; fails before sign-in.
    static void ReportScore(int64_t score, const std::string& leaderboardID, const std::function<void(bool)>& done);
    // The scores from the 1-based place `from`, at most `count` of them, best first, and the local
    // player's own (rank 0 when it has none); fails before sign-in. Friends are the local player
    // alone.
    static void LoadScores(const std::string& leaderboardID, Scope scope, int from, int count,
                           const std::function<void(bool ok, const std::vector<Score>& scores, const Score& local)>& done);
    // Keeps an achievement's progress (0 to 100); fails before sign-in.
    static void ReportProgress(const std::string& achievementID, double progress, bool showsBanner,
                               const std::function<void(bool)>& done);
    static void ShowLeaderboardUI(const std::string& leaderboardID = {});
    static void ShowAchievementsUI();

    // What the run has seen: the progress of each achievement, and each screen opened ("leaderboard",
    // "leaderboard:" + id, "achievements").
    static std::map<std::string, double> Progress();
    static std::vector<std::string> ScreensShown();
};

} // namespace Common::Managers
