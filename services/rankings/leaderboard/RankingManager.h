#pragma once

#include "core/managers/Manager.h"
#include "services/rankings/leaderboard/ISocialPlatform.h"
#include "services/rankings/leaderboard/RankingModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Managers {

class RankingDataInterpreter;
class RankingScoreElement;
class RankingsModule;

// The general leaderboard client of the game server's "Ranking" controller: saves scores with
// the player data that the interpreter components below it supply, and downloads top lists. While
// the settings switch the server rankings off ("rankings.enabled" not 1), every call goes to the
// fallback social platform instead, with the game services' identifier of the ranking.
class RankingManager : public Manager, public ISocialPlatform {
public:
    static constexpr const char* LEADERBOARD_URL = "Ranking";
    static constexpr const char* LAST_SCORE_PREFS = "ranking.last.score";

    std::vector<std::string> allowedRankings;
    // The platform used while the server rankings are off (the dummy platform unless set before Init).
    std::unique_ptr<ISocialPlatform> fallbackSocial;

    // Reads the server address and game name, collects the interpreters and makes the fallback.
    void Init() override;
    // Takes the allowed rankings of the downloaded settings when they list any.
    void OnModelDownloaded(const RankingsModule& module);

    void LoadPlayerScore(const std::string&, OnScoreLoaded) override {}
    void LoadBestFriendScore(const std::string&, OnScoreLoaded) override {}
    void LoadBestScore(const std::string&, OnScoreLoaded) override {}
    void SaveScore(const std::string& rankingId, int64_t score) override;
    void ReportProgress(const std::string& achievementId, double progress) override;
    void ShowRankings() override;
    void ShowRanking(const std::string& rankingId) override;
    void ShowRanking(const std::string& rankingId, std::function<void(const RankingModel&)> onSuccess,
                     std::function<void()> onError) override;
    bool isLoggedIn() const override;

    // Hands the row, the score's player data and the score to every interpreter.
    void SetElementWithPlayerData(RankingScoreElement& element, const RankingModel::ScoreData& score) const;
    static std::optional<RankingModel::ScoreData> GetLastScoreFromPrefs();
    static std::string GetPlatform() { return "android"; }
    // The JSON object of the interpreters' pairs, a later pair replacing an earlier of the same key.
    std::string PlayerData() const;

private:
    bool ServerRankingsEnabled() const;
    const RankingsModule* Settings() const;

    std::vector<RankingDataInterpreter*> interpreters;
    std::string homeUrl;
    std::string gamename;
};

} // namespace Common::Managers
