#pragma once

#include "services/rankings/leaderboard/ISocialPlatform.h"

namespace Common::Managers {

// The platform of no platform: every operation does nothing, except that a ranking asked for with
// callbacks answers with the error, and the player counts as logged in after 2 s of real time.
class DummySocialPlatform : public ISocialPlatform {
public:
    void Init() override {}
    void LoadPlayerScore(const std::string&, OnScoreLoaded) override {}
    void LoadBestFriendScore(const std::string&, OnScoreLoaded) override {}
    void LoadBestScore(const std::string&, OnScoreLoaded) override {}
    void SaveScore(const std::string&, int64_t) override {}
    void ReportProgress(const std::string&, double) override {}
    void ShowRankings() override {}
    void ShowRanking(const std::string&) override {}
    void ShowRanking(const std::string& rankingId, std::function<void(const RankingModel&)> onSuccess,
                     std::function<void()> onError) override;
    bool isLoggedIn() const override;
};

} // namespace Common::Managers
