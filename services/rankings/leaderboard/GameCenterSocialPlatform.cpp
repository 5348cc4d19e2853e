/*
 * Adds score loading and achievement progress to the common platform. A load asks for one record
 * and passes it on only if it exists: after a failure or on an empty leaderboard onLoaded is not
 * called, so a caller must not wait for it. The two loads of a top score share LoadFirst and
 * differ in scope, while the player's own score comes from the separate local record.
 */
#include "services/rankings/leaderboard/GameCenterSocialPlatform.h"

namespace Common::Managers {

namespace {
using Scope = DeviceGameServices::Scope;

// The first score of the range from the first place, when there is one.
void LoadFirst(const std::string& rankingId, Scope scope, ISocialPlatform::OnScoreLoaded onLoaded) {
    DeviceGameServices::LoadScores(rankingId, scope, 1, 1,
                                   [onLoaded](bool ok, const auto& scores, const DeviceGameServices::Score&) {
                                       if (ok && !scores.empty() && onLoaded) {
                                           onLoaded(scores.front());
                                       }
                                   });
}
} // namespace

void GameCenterSocialPlatform::LoadPlayerScore(const std::string& rankingId, OnScoreLoaded onLoaded) {
    DeviceGameServices::LoadScores(rankingId, Scope::FriendsOnly, 1, 1,
                                   [onLoaded](bool ok, const auto&, const DeviceGameServices::Score& local) {
                                       // Rank 0 means no score, and it is dropped here rather than
                                       // passed on as a score of 0. The list is ignored because
                                       // its first entry is the top of the range, which need not
                                       // be the local player.
                                       if (ok && local.rank > 0 && onLoaded) {
                                           onLoaded(local);
                                       }
                                   });
}

void GameCenterSocialPlatform::LoadBestFriendScore(const std::string& rankingId, OnScoreLoaded onLoaded) {
    LoadFirst(rankingId, Scope::FriendsOnly, std::move(onLoaded));
}

void GameCenterSocialPlatform::LoadBestScore(const std::string& rankingId, OnScoreLoaded onLoaded) {
    LoadFirst(rankingId, Scope::Global, std::move(onLoaded));
}

void GameCenterSocialPlatform::ReportProgress(const std::string& achievementId, double progress) {
    // ReportProgress tests the callback before calling it, so nullptr is allowed when the answer
    // is not wanted.
    DeviceGameServices::ReportProgress(achievementId, progress, true, nullptr);
}

void GameCenterSocialPlatform::ShowRanking(const std::string& /*rankingId*/) {
    // The inherited three-argument ShowRanking calls this override, so it ends at the general
    // screen too.
    ShowRankings();
}

} // namespace Common::Managers
