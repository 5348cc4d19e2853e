#pragma once

#include "services/rankings/leaderboard/ISocialPlatform.h"

namespace Common::Managers {

// The phone's game services as a platform: the local player signed in at Init, scores reported to
// the leaderboard of their id, and the system's leaderboard and achievement screens.
class CommonSocialPlatform : public ISocialPlatform {
public:
    void Init() override;
    void LoadPlayerScore(const std::string&, OnScoreLoaded) override {}
    void LoadBestFriendScore(const std::string&, OnScoreLoaded) override {}
    void LoadBestScore(const std::string&, OnScoreLoaded) override {}
    void SaveScore(const std::string& rankingId, int64_t score) override;
    void ReportProgress(const std::string&, double) override {}
    void ShowRankings() override;
    void ShowRanking(const std::string& rankingId) override;
    void ShowRanking(const std::string& rankingId, std::function<void(const RankingModel&)> onSuccess,
                     std::function<void()> onError) override;
    bool isLoggedIn() const override;
    void ShowAchievements();
};

} // namespace Common::Managers
