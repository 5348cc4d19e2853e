#include "services/rankings/RankingsManager.h"

#include "core/events/values/IntValue.h"
#include "core/managers/ConfigurationException.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "services/rankings/PlayerRankingInfo.h"
#include "services/rankings/ScoringRequirement.h"
#include "utilities/json/JSONHelper.h"

#include <exception>

namespace Rankings {

namespace {

using Common::Utils::JSONHelper;

// The reply as a T; none for an empty, unparsable or ill-fitting reply.
template <class T> std::optional<T> Parse(const std::string& reply) {
    try {
        return JSONHelper::Deserialize<std::optional<T>>(reply);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::map<int32_t, std::shared_ptr<Engine::Sprite>> SpritesByNumber(const std::vector<League>& entries,
                                                                    const char* listName) {
    std::map<int32_t, std::shared_ptr<Engine::Sprite>> byNumber;
    for (const League& entry : entries) {
        if (!byNumber.emplace(entry.tierNumber, entry.leagueSprite).second) {
            throw Common::Managers::ConfigurationException("RankingsManager: " + std::string(listName) +
                                                           " lists the number " +
                                                           std::to_string(entry.tierNumber) + " twice");
        }
    }
    return byNumber;
}

std::shared_ptr<Engine::Sprite> Find(const std::map<int32_t, std::shared_ptr<Engine::Sprite>>& sprites,
                                     int32_t number) {
    auto found = sprites.find(number);
    return found == sprites.end() ? nullptr : found->second;
}

} // namespace

void RankingsManager::Init() {
    DownloadRankings();
    tierToLeagueSprite = SpritesByNumber(leagues, "leagues");
    rankToSprite = SpritesByNumber(rankSprites, "rankSprites");
}

void RankingsManager::DownloadRankings() {
    dailyRanking.GetRankingInfo([this](const std::string& reply) { OnDailyInfo(reply); });
    globalRanking.GetRankingInfo([this](const std::string& reply) { OnGlobalInfo(reply); });
    globalRanking.GetScoreAndRank([this](const std::string& reply) { OnGlobalRank(reply); });
    dailyRanking.GetScoreAndRank([this](const std::string& reply) { OnDailyRank(reply); });
}

std::shared_ptr<Engine::Sprite> RankingsManager::GetLeagueSprite(int32_t tierNumber) const {
    return Find(tierToLeagueSprite, tierNumber);
}

std::shared_ptr<Engine::Sprite> RankingsManager::GetRankSprite(int32_t rank) const {
    return Find(rankToSprite, rank);
}

void RankingsManager::OnDailyInfo(const std::string& reply) {
    OnInfo(reply, dailyRanking, dailyScoringRequirements, dailyRankingInfo);
}

void RankingsManager::OnGlobalInfo(const std::string& reply) {
    OnInfo(reply, globalRanking, globalScoringRequirements, globalRankingInfo);
}

void RankingsManager::OnInfo(const std::string& reply, Ranking& ranking,
                             const std::vector<ScoringRequirements>& sets, std::optional<RankingInfo>& stored) {
    for (const ScoringRequirements& set : sets) {
        set.Dispose();
    }
    if (reply.empty()) {
        Engine::Log::Error("no ranking info received");
        return;
    }
    std::optional<RankingInfo> info = Parse<RankingInfo>(reply);
    if (!info) {
        Engine::Log::Error("error deserializing ranking");
        return;
    }
    if (info->scoringType >= 0 && static_cast<size_t>(info->scoringType) < sets.size()) {
        sets[info->scoringType].Init(&ranking);
    } else {
        // The server and the game disagree: nothing scores into this ranking until they agree.
        Engine::Log::Error("RankingsManager: the ranking " + ranking.controller + " names the scoring type " +
                           std::to_string(info->scoringType) + " of " + std::to_string(sets.size()));
    }
    stored = std::move(info);
}

void RankingsManager::OnGlobalRank(const std::string& reply) {
    std::optional<PlayerRankingInfo> standing = Parse<PlayerRankingInfo>(reply);
    if (!standing) {
        return;
    }
    if (Trophies) {
        Trophies->SetValue(standing->score);
    }
    if (auto* players = Manager::Get<PlayerInfoManager>()) {
        players->SetGlobalTier(standing->globalTierNumber);
    }
}

void RankingsManager::OnDailyRank(const std::string& reply) {
    std::optional<PlayerRankingInfo> standing = Parse<PlayerRankingInfo>(reply);
    if (!standing || standing->score != 0) {
        return;
    }
    for (const ScoringRequirements& set : dailyScoringRequirements) {
        for (const auto& requirement : set.Requirements()) {
            if (requirement) {
                requirement->ResetScoreCount();
            }
        }
    }
}

Engine::Routine RankingsManager::CountDown(RankingInfo& info) {
    co_await Engine::WaitForSecondsRealtime(1);
    info.timeLeft -= 1;
    if (info.timeLeft <= 0) {
        DownloadRankings();
    }
}

} // namespace Rankings
