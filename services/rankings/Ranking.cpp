/*
 * Turns calls about one ranking into web requests. Each request method builds its list with
 * Parameters, adds its own numbers as decimal text where it has them, and hands it to Get or Post,
 * which look up the web request service anew on each call. Nothing is cached here: the code reads
 * the ranking's own fields but never changes them, and replies reach the caller through the
 * callbacks alone.
 */
#include "services/rankings/Ranking.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/GameServerRequests.h"
#include "core/connection/PlayerId.h"
#include "core/connection/WebRequestManager.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/managers/Manager.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "services/translations/TranslationsManager.h"

#include <memory>

namespace Rankings {

namespace Requests = Common::Connection::GameServerRequests;
using Common::Managers::Manager;

std::string Ranking::TranslatedName() const {
    return Common::Managers::TranslationsManager::Translate(translationKey, translationDefault);
}

std::string Ranking::Platform() {
    return Engine::Application::platform() == "IPhonePlayer" ? "ios" : "android";
}

// Without a connection manager "gamename" is still sent, as empty text, so the list keeps its
// shape. The player's id is appended last, which puts the numbers that callers add after it.
RequestParameters Ranking::Parameters(bool withPlayer) const {
    const auto* connection = Manager::Get<Common::Managers::ConnectionInfoManager>();
    RequestParameters parameters = {{"platform", Platform()},
                                    {"gamename", connection ? connection->gameName : std::string()}};
    if (withPlayer) {
        parameters.emplace_back("playerId", Common::Utils::PlayerId::GetId());
    }
    return parameters;
}

// When the service is absent the request ends with the warning: neither callback runs, so a caller
// can't count on one of them to end a wait. Post behaves the same way.
void Ranking::Get(const char* method, const RequestParameters& parameters, OnSuccess onSucces,
                  OnError onError) const {
    if (auto* requests = Manager::Get<WebRequestManager>()) {
        requests->Get(controller, method, parameters, std::move(onSucces), std::move(onError));
    } else {
        Engine::Log::Warning("Ranking " + controller + ": no web request service for " + method);
    }
}

void Ranking::Post(const char* method, const RequestParameters& parameters, OnSuccess onSucces,
                   OnError onError) const {
    if (auto* requests = Manager::Get<WebRequestManager>()) {
        requests->Post(controller, method, parameters, std::move(onSucces), std::move(onError));
    } else {
        Engine::Log::Warning("Ranking " + controller + ": no web request service for " + method);
    }
}

// The event goes out before the request is made, so its listeners run whatever the server answers,
// and even when there is no service to post through.
void Ranking::AddScore(int32_t score, OnSuccess onSucces, OnError onError) {
    using Bus = UEM::UniversalEventsMagistral;
    Bus::Instance().RaiseEvent<Events::RankingScoreChangedEvent>(
        std::make_shared<Events::RankingScoreChangedEvent>(score, isGlobal), this, Bus::EventLifeTime::OneTime);
    RequestParameters parameters = Parameters(true);
    parameters.emplace_back("score", std::to_string(score));
    Post(Requests::AddScore, parameters, std::move(onSucces), std::move(onError));
}

// Sends the same parameters as AddScore under another method, but raises no event, so listeners
// for score changes hear nothing of it.
void Ranking::SaveScore(int32_t score, OnSuccess onSucces, OnError onError) {
    RequestParameters parameters = Parameters(true);
    parameters.emplace_back("score", std::to_string(score));
    Post(Requests::SaveScore, parameters, std::move(onSucces), std::move(onError));
}

// The bounds go out as given, with no ordering or clamping on this side.
void Ranking::GetRankingRange(int32_t from, int32_t to, OnSuccess onSucces, OnError onError) {
    RequestParameters parameters = Parameters(true);
    parameters.emplace_back("fromRank", std::to_string(from));
    parameters.emplace_back("toRank", std::to_string(to));
    Get(Requests::GetRanking, parameters, std::move(onSucces), std::move(onError));
}

void Ranking::GetRankingInfo(OnSuccess onSucces, OnError onError) {
    Get(Requests::GetRankingInfo, Parameters(false), std::move(onSucces), std::move(onError));
}

void Ranking::GetScoreAndRank(OnSuccess onSucces, OnError onError) {
    Get(Requests::GetScore, Parameters(true), std::move(onSucces), std::move(onError));
}

void Ranking::GetTimeLeft(OnSuccess onSucces, OnError onError) {
    Get(Requests::GetTimeLeft, Parameters(false), std::move(onSucces), std::move(onError));
}

} // namespace Rankings
