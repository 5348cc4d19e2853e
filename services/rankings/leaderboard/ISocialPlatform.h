#pragma once

#include "services/rankings/leaderboard/DeviceGameServices.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Common::Managers {

class RankingModel;

// A leaderboard and achievements platform: the game server's rankings or the phone's game services.
class ISocialPlatform {
public:
    // Receives one score record of the game services.
    using OnScoreLoaded = std::function<void(const DeviceGameServices::Score&)>;

    virtual ~ISocialPlatform() = default;
    virtual void Init() = 0;
    virtual void LoadPlayerScore(const std::string& rankingId, OnScoreLoaded onLoaded) = 0;
    virtual void LoadBestFriendScore(const std::string& rankingId, OnScoreLoaded onLoaded) = 0;
    virtual void LoadBestScore(const std::string& rankingId, OnScoreLoaded onLoaded) = 0;
    virtual void SaveScore(const std::string& rankingId, int64_t score) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress) = 0;
    virtual void ShowRankings() = 0;
    virtual void ShowRanking(const std::string& rankingId) = 0;
    virtual void ShowRanking(const std::string& rankingId, std::function<void(const RankingModel&)> onSuccess,
                             std::function<void()> onError) = 0;
    virtual bool isLoggedIn() const = 0;
};

} // namespace Common::Managers
