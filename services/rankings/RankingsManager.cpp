/*
 * Keeps the player's view of the two server rankings current. Four downloads, one description and
 * one standing per ranking, are built in the constructor, asked together by DownloadRankings and
 * driven by Update. A description reply goes through OnInfo, which moves scoring over to the
 * requirement set it names and stores the description. A global standing is passed on to
 * PlayerStandingManager, and a daily standing of 0 clears the stored counters. The picture maps
 * are built once, in Init, so leagues and rankSprites must be filled before it runs.
 */
#include "services/rankings/RankingsManager.h"

#include "core/connection/WebRequestManager.h"
#include "core/managers/ConfigurationException.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"
#include "services/rankings/PlayerRankingInfo.h"
#include "services/rankings/ScoringRequirement.h"
#include "utilities/json/JSONHelper.h"

#include <array>
#include <exception>
#include <memory>
#include <utility>

namespace Rankings {

namespace {

using Common::Utils::JSONHelper;

// The reply as a T; none for an empty, unparsable or ill-fitting reply.
template <class T> std::optional<T> Parse(const std::string& reply) {
    // A thrown error and an optional that comes back without a value both reach the handlers as
    // nullopt, so they need only one check.
    try {
        return JSONHelper::Deserialize<std::optional<T>>(reply);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Relies on emplace leaving an existing key untouched and reporting false in second, which exposes
// the duplicate without a separate lookup.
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

// A number that is not listed and one listed with a null sprite look the same to the caller: both
// give nullptr.
std::shared_ptr<Engine::Sprite> Find(const std::map<int32_t, std::shared_ptr<Engine::Sprite>>& sprites,
                                     int32_t number) {
    auto found = sprites.find(number);
    return found == sprites.end() ? nullptr : found->second;
}

} // namespace

// The lambdas capture this and read the ranking when a request is sent, so a Ranking assigned
// after construction is the one used. They also tie the downloads to this object's address: the
// manager must stay where it was built.
RankingsManager::RankingsManager()
    : dailyInfoDownload(Download([this](auto done, auto failed) { dailyRanking.GetRankingInfo(done, failed); },
                                 &RankingsManager::OnDailyInfo)),
      globalInfoDownload(Download([this](auto done, auto failed) { globalRanking.GetRankingInfo(done, failed); },
                                  &RankingsManager::OnGlobalInfo)),
      globalRankDownload(Download([this](auto done, auto failed) { globalRanking.GetScoreAndRank(done, failed); },
                                  &RankingsManager::OnGlobalRank)),
      dailyRankDownload(Download([this](auto done, auto failed) { dailyRanking.GetScoreAndRank(done, failed); },
                                 &RankingsManager::OnDailyRank)) {}

// Wraps one request so that BackedOffDownload learns how the whole chain of attempts ended, while
// the reply goes to the given handler.
BackedOffDownload RankingsManager::Download(Ask ask, void (RankingsManager::*handler)(const std::string&)) {
    return BackedOffDownload([this, ask = std::move(ask), handler](BackedOffDownload::Finished finished) {
        // Without the request service no callback would arrive, so the chain is reported as failed
        // here; otherwise the download would go on waiting for its end.
        if (!Manager::Get<WebRequestManager>()) {
            ask({}, {}); // logs that nothing can be sent
            finished(false);
            return;
        }
        // The web request service calls the error callback after each failed attempt; the chain
        // has failed after the last one.
        auto failures = std::make_shared<int>(0);
        ask(
            [this, finished, handler](const std::string& reply) {
                // The chain is closed before the handler runs, so it counts as finished even if
                // the handler throws. Success means that a reply arrived: one that cannot be
                // parsed is not counted as a failed chain.
                finished(true);
                (this->*handler)(reply);
            },
            [finished, failures] {
                // The counter is shared so that copies of the callback add to the same number, and
                // each chain starts a new one at 0. If defaultTries were 3, the first two errors
                // would only count and the third would report the failure.
                if (++*failures >= WebRequestManager::defaultTries) {
                    finished(false);
                }
            });
    });
}

std::array<BackedOffDownload*, 4> RankingsManager::Downloads() {
    // The order in which the requests go out.
    return {&dailyInfoDownload, &globalInfoDownload, &globalRankDownload, &dailyRankDownload};
}

// The downloads are asked for before the maps are built, so a duplicate number throws with the
// asks already made.
void RankingsManager::Init() {
    DownloadRankings();
    tierToLeagueSprite = SpritesByNumber(leagues, "leagues");
    rankToSprite = SpritesByNumber(rankSprites, "rankSprites");
}

void RankingsManager::DownloadRankings() {
    for (BackedOffDownload* download : Downloads()) {
        download->Ask();
    }
}

void RankingsManager::Update() {
    for (BackedOffDownload* download : Downloads()) {
        download->Update();
    }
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

// Moves scoring to the set named by the reply. The ranking is passed on by address and kept as a
// raw pointer by the requirements, so it must outlive them or their use; here it is a member of
// this manager.
void RankingsManager::OnInfo(const std::string& reply, Ranking& ranking,
                             const std::vector<ScoringRequirements>& sets, std::optional<RankingInfo>& stored) {
    // Every set is disposed, not just the active one, because the active index is not remembered.
    // This happens before the reply is checked: after an empty or unreadable reply no set is
    // initialised, while stored keeps the previous description.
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
    // With three sets the types 0 to 2 are accepted, while -1 and 3 are logged. The description is
    // stored in either case, so it can still be shown.
    if (info->scoringType >= 0 && static_cast<size_t>(info->scoringType) < sets.size()) {
        sets[info->scoringType].Init(&ranking);
    } else {
        // The server and the game disagree: nothing scores into this ranking until they agree.
        Engine::Log::Error("RankingsManager: the ranking " + ranking.controller + " names the scoring type " +
                           std::to_string(info->scoringType) + " of " + std::to_string(sets.size()));
    }
    stored = std::move(info);
}

// An unreadable reply is dropped silently, leaving the owner's last standing as it was.
void RankingsManager::OnGlobalRank(const std::string& reply) {
    std::optional<PlayerRankingInfo> standing = Parse<PlayerRankingInfo>(reply);
    if (!standing) {
        return;
    }
    if (auto* owner = Manager::Get<PlayerStandingManager>()) {
        owner->SetStanding({.Trophies = standing->score, .GlobalTier = standing->globalTierNumber});
    }
}

void RankingsManager::OnDailyRank(const std::string& reply) {
    std::optional<PlayerRankingInfo> standing = Parse<PlayerRankingInfo>(reply);
    // A score of 0 from the server means that the local counters have to start over too; with any
    // other score they are left alone.
    if (!standing || standing->score != 0) {
        return;
    }
    // Covers the inactive sets as well, since their counters are stored under their own scoring
    // keys and would otherwise keep old counts.
    for (const ScoringRequirements& set : dailyScoringRequirements) {
        for (const auto& requirement : set.Requirements()) {
            if (requirement) {
                requirement->ResetScoreCount();
            }
        }
    }
}

// Performs a single tick, so the caller repeats it for a running countdown. From 2 it goes to 1
// and does nothing more; from 1 it reaches 0 and downloads. The info is used after the wait, so it
// must stay alive for that second.
Engine::Routine RankingsManager::CountDown(RankingInfo& info) {
    co_await Engine::WaitForSecondsRealtime(1);
    info.timeLeft -= 1;
    if (info.timeLeft <= 0) {
        DownloadRankings();
    }
}

} // namespace Rankings
