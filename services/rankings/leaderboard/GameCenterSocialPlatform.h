#pragma once

#include "services/rankings/leaderboard/CommonSocialPlatform.h"

namespace Common::Managers {

// The game services with score loading: the local player's own score among friends, the best
// friend's and the best of all, achievement progress with the completion banner, and a leaderboard
// screen that opens whatever the id.
class GameCenterSocialPlatform : public CommonSocialPlatform {
public:
    void LoadPlayerScore(const std::string& rankingId, OnScoreLoaded onLoaded) override;
    void LoadBestFriendScore(const std::string& rankingId, OnScoreLoaded onLoaded) override;
    void LoadBestScore(const std::string& rankingId, OnScoreLoaded onLoaded) override;
    void ReportProgress(const std::string& achievementId, double progress) override;
    void ShowRanking(const std::string& rankingId) override;
    using CommonSocialPlatform::ShowRanking;
};

} // namespace Common::Managers
