#pragma once

#include "core/connection/BackedOffDownload.h"
#include "core/managers/Manager.h"
#include "engine/routines/Routine.h"
#include "services/rankings/League.h"
#include "services/rankings/Ranking.h"
#include "services/rankings/RankingInfo.h"
#include "services/rankings/RewardInfo.h"
#include "services/rankings/ScoringRequirements.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Rankings {

// The service of the two server rankings, the daily one of points and the global one of trophies.
// At start, and whenever a screen asks, it downloads each ranking's description and the player's
// own standing; each description switches on the requirement set it names for its ranking, and
// the global standing (its score is the trophy count) goes to the owner of the player's standing,
// PlayerStandingManager. It maps league tiers and ranks to their pictures and holds the reward
// bundles that tiers and ranking-result messages point to.
class RankingsManager : public Common::Managers::Manager {
public:
    // Scene data.
    Ranking dailyRanking;
    Ranking globalRanking;
    // A ranking's scoringType indexes its list.
    std::vector<ScoringRequirements> dailyScoringRequirements;
    std::vector<ScoringRequirements> globalScoringRequirements;
    // Indexed by a tier's tierReward and by the reward index of ranking-result messages.
    std::vector<RewardInfo> availableRewards;
    // Tier number to league picture, and 0-based rank to medal; numbers unique in each list.
    std::vector<League> leagues;
    std::vector<League> rankSprites;

    RankingsManager();

    // The last description received of each ranking; none until its first good reply.
    const std::optional<RankingInfo>& DailyRankingInfo() const { return dailyRankingInfo; }
    const std::optional<RankingInfo>& GlobalRankingInfo() const { return globalRankingInfo; }
    Ranking& DailyRanking() { return dailyRanking; }
    Ranking& GlobalRanking() { return globalRanking; }
    const std::vector<ScoringRequirements>& DailyScoringRequirements() const { return dailyScoringRequirements; }
    const std::vector<ScoringRequirements>& GlobalScoringRequirements() const {
        return globalScoringRequirements;
    }
    const std::vector<RewardInfo>& AvailableRewards() const { return availableRewards; }

    // Asks for both descriptions and both standings (daily info, global info, global standing,
    // daily standing): a ranking whose requests all fail keeps what it had. Each of the four is
    // one request chain at a time, paced after failed chains (BackedOffDownload): an ask while
    // one is under way or pausing is sent once it may go.
    void DownloadRankings();
    // The league picture of the tier; nullptr when no league has that number.
    std::shared_ptr<Engine::Sprite> GetLeagueSprite(int32_t tierNumber) const;
    // The medal of a 0-based rank; nullptr when none.
    std::shared_ptr<Engine::Sprite> GetRankSprite(int32_t rank) const;

    // The reply handlers of DownloadRankings.
    void OnDailyInfo(const std::string& reply);
    void OnGlobalInfo(const std::string& reply);
    void OnGlobalRank(const std::string& reply);
    void OnDailyRank(const std::string& reply);

    // Waits 1 s of real time, lowers the description's timeLeft by 1 and downloads the rankings
    // again when it has run out; one step.
    Engine::Routine CountDown(RankingInfo& info);

protected:
    // Starts the download, then maps the league and rank pictures; a number listed twice in one
    // list throws a configuration error.
    void Init() override;
    // Sends the asks the downloads kept once they may go.
    void Update() override;

private:
    void OnInfo(const std::string& reply, Ranking& ranking, const std::vector<ScoringRequirements>& sets,
                std::optional<RankingInfo>& stored);

    // One of the four downloads: `ask` sends a request with the reply handler and the error
    // callback it is given.
    using Ask = std::function<void(Ranking::OnSuccess, Ranking::OnError)>;
    BackedOffDownload Download(Ask ask, void (RankingsManager::*handler)(const std::string&));

    std::array<BackedOffDownload*, 4> Downloads();

    BackedOffDownload dailyInfoDownload;
    BackedOffDownload globalInfoDownload;
    BackedOffDownload globalRankDownload;
    BackedOffDownload dailyRankDownload;
    std::optional<RankingInfo> dailyRankingInfo;
    std::optional<RankingInfo> globalRankingInfo;
    std::map<int32_t, std::shared_ptr<Engine::Sprite>> tierToLeagueSprite;
    std::map<int32_t, std::shared_ptr<Engine::Sprite>> rankToSprite;
};

} // namespace Rankings
