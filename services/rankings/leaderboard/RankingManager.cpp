/*
 * Routes scores and rankings either to the game server or to a fallback platform. The choice is
 * made anew on each call from the rankings settings, so it follows them when they change. On the
 * server path SaveScore keeps the score locally and posts it with the interpreters' player data,
 * while ShowRanking fetches a JSON ranking and parses it for its callbacks. Names are turned into
 * identifiers before they reach the fallback. Init must run first, since it sets the server
 * address, the interpreters and, if none is set, the fallback.
 */
#include "services/rankings/leaderboard/RankingManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/FormFactory.h"
#include "core/connection/GameServerRequests.h"
#include "core/connection/PlayerId.h"
#include "core/connection/SimpleRequestMaker.h"
#include "core/model/AbstractModelManager.h"
#include "engine/log/Log.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "services/rankings/RankingsModule.h"
#include "services/rankings/leaderboard/DummySocialPlatform.h"
#include "services/rankings/leaderboard/GooglePlayConstants.h"
#include "services/rankings/leaderboard/RankingDataInterpreter.h"
#include "utilities/json/JSONHelper.h"

#include <exception>
#include <map>

namespace Common::Managers {

namespace Requests = Common::Connection::GameServerRequests;
using Common::Utils::JSONHelper;

namespace {
// Force is needed because GetIDFor otherwise hands the name back unchanged while a ranking manager
// is registered.
std::string ForcedId(const std::string& name) {
    return GooglePlayConstants::get()->GetIDFor(name, true);
}

void LogConnectionError(const std::string& error) {
    Engine::Log::Error("Connection error: " + error);
}
} // namespace

void RankingManager::Init() {
    const auto* connection = Manager::Get<ConnectionInfoManager>();
    homeUrl = connection ? connection->homeURL() : "";
    gamename = connection ? connection->gameName : "";
    // Collected once, so an interpreter added below this object later is not called.
    interpreters = gameObject()->GetComponentsInChildren<RankingDataInterpreter>(true);
    // A fallback set beforehand is kept and not initialised here. The other methods use the
    // pointer without a null test, so it must be filled by the end of Init.
    if (!fallbackSocial) {
        fallbackSocial = std::make_unique<DummySocialPlatform>();
        fallbackSocial->Init();
    }
}

void RankingManager::OnModelDownloaded(const RankingsModule& module) {
    std::vector<std::string> allowed = module.AllowedRankings();
    // An empty list from the module leaves the earlier one in place.
    if (!allowed.empty()) {
        allowedRankings = std::move(allowed);
    }
}

void RankingManager::SaveScore(const std::string& rankingId, int64_t score) {
    if (!ServerRankingsEnabled()) {
        fallbackSocial->SaveScore(ForcedId(rankingId), score);
        return;
    }
    // Built once, so that the stored copy and the posted form carry the same player data.
    const std::string data = PlayerData();
    RankingModel::ScoreData last{.position = 0, .score = static_cast<int32_t>(score), .isItMe = true, .playerDataJson = data};
    // Stored before the post and whatever its outcome, so GetLastScoreFromPrefs can return the
    // score even when the server was not reached. The position is 0 because the rank is not known
    // at this point.
    Engine::PlayerPrefs::SetString(LAST_SCORE_PREFS, JSONHelper::ToJSON(last, 0, true));
    Engine::WWWForm form = FormFactory::CreateBasicWWWForm();
    form.AddField("platform", GetPlatform());
    form.AddField("gamename", gamename);
    form.AddField("playerId", Common::Utils::PlayerId::GetId());
    form.AddField("score", std::to_string(static_cast<int32_t>(score)));
    form.AddField("rankingId", rankingId);
    form.AddField("data", data);
    SimpleRequestMaker::MakePost(homeUrl + Requests::LeaderboardRanking + Requests::LeaderboardSaveScore, form, {},
                                 LogConnectionError);
}

void RankingManager::ReportProgress(const std::string& achievementId, double progress) {
    // Achievements go to the fallback whether or not server rankings are enabled.
    fallbackSocial->ReportProgress(ForcedId(achievementId), progress);
}

void RankingManager::ShowRankings() {
    // With server rankings enabled this does nothing, and neither does the one-argument
    // ShowRanking; a server ranking is delivered only through the overload with callbacks.
    if (!ServerRankingsEnabled()) {
        fallbackSocial->ShowRankings();
    }
}

void RankingManager::ShowRanking(const std::string& rankingId) {
    if (!ServerRankingsEnabled()) {
        fallbackSocial->ShowRanking(ForcedId(rankingId));
    }
}

void RankingManager::ShowRanking(const std::string& rankingId, std::function<void(const RankingModel&)> onSuccess,
                                 std::function<void()> onError) {
    if (!ServerRankingsEnabled()) {
        fallbackSocial->ShowRanking(ForcedId(rankingId), std::move(onSuccess), std::move(onError));
        return;
    }
    const RankingsModule* settings = Settings();
    const int topScores = settings ? settings->TopScores(rankingId) : RankingsModule::defaultTopScores;
    const RequestParameters parameters = {
        {"platform", GetPlatform()},          {"gamename", gamename}, {"playerId", Common::Utils::PlayerId::GetId()},
        {"rankingId", rankingId},             {"fromRank", "0"},      {"toRank", std::to_string(topScores)}};
    // Shared by a failed request and an unreadable answer, so both are logged and then reported
    // through onError. The callbacks are captured by value because the request may finish after
    // this method has returned, and this is not captured, so the answer does not need the manager.
    auto failed = [onError](const std::string& error) {
        LogConnectionError(error);
        if (onError) {
            onError();
        }
    };
    SimpleRequestMaker::MakeRequest(
        homeUrl, std::string(Requests::LeaderboardRanking) + Requests::LeaderboardGetRanking, parameters,
        [onSuccess, failed](const Engine::WebRequestPtr& request) {
            RankingModel model;
            try {
                model.dict = JSONHelper::Deserialize<std::map<std::string, std::vector<RankingModel::ScoreData>>>(
                    request->text());
            } catch (const std::exception& error) {
                // The return after this call matters: without it onSuccess would run as well, with
                // an empty model.
                failed(std::string("the ranking could not be read: ") + error.what());
                return;
            }
            if (onSuccess) {
                onSuccess(model);
            }
        },
        failed);
}

bool RankingManager::isLoggedIn() const {
    // Goes by the clock on both paths; the fallback's own sign-in state is not asked.
    return Engine::Time::realtimeSinceStartup() > 2.0f;
}

void RankingManager::SetElementWithPlayerData(RankingScoreElement& element, const RankingModel::ScoreData& score) const {
    std::map<std::string, std::string> playerData;
    // Unreadable player data does not stop the row: the map stays empty and the interpreters still
    // run with the score, so they must cope with missing keys.
    try {
        playerData = JSONHelper::Deserialize<std::map<std::string, std::string>>(score.playerDataJson);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("A ranking row's player data could not be read: ") + error.what());
    }
    for (RankingDataInterpreter* interpreter : interpreters) {
        interpreter->SetElement(element, playerData, score);
    }
}

std::optional<RankingModel::ScoreData> RankingManager::GetLastScoreFromPrefs() {
    const std::string stored = Engine::PlayerPrefs::GetString(LAST_SCORE_PREFS);
    // An empty text is taken as no saved score. Unreadable text is logged and gives the same
    // nullopt, so callers have one case to test.
    if (stored.empty()) {
        return std::nullopt;
    }
    try {
        return JSONHelper::Deserialize<RankingModel::ScoreData>(stored);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("The last ranking score could not be read: ") + error.what());
        return std::nullopt;
    }
}

std::string RankingManager::PlayerData() const {
    std::map<std::string, std::string> data;
    for (RankingDataInterpreter* interpreter : interpreters) {
        // An interpreter may add one pair or none. When two of them use the same key, the later
        // one in the list wins.
        if (auto pair = interpreter->PrepareForSerialization()) {
            data[pair->first] = pair->second;
        }
    }
    return JSONHelper::ToJSON(data, 0, true);
}

bool RankingManager::ServerRankingsEnabled() const {
    const RankingsModule* settings = Settings();
    // Missing settings count as enabled, so until they exist scores go to the server and not to
    // the fallback.
    return !settings || settings->RankingsEnabled();
}

// Null when there is no model manager or when it holds no rankings settings; callers choose their
// own default for that case.
const RankingsModule* RankingManager::Settings() const {
    const auto* model = Manager::Get<AbstractModelManager>();
    return model ? model->rankingsSettings : nullptr;
}

} // namespace Common::Managers
