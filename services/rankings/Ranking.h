#pragma once

#include "core/connection/RequestParameters.h"
#include "engine/object/Object.h"
#include "services/rankings/IRanking.h"

#include <string>

namespace Rankings {

// The client of one ranking kept on the game server: every request goes to the server's base
// address, this ranking's controller, "/" and the method, through the web request service with 5
// attempts. Requests start with "platform" ("ios" on the iPhone platform, else "android") and
// "gamename", then "playerId" and the request's numbers where the method needs them.
class Ranking : public Engine::Object, public IRanking {
public:
    std::string translationKey;
    std::string translationDefault;
    // The trophy ranking.
    bool isGlobal = false;
    std::string controller;

    Ranking() = default;
    Ranking(std::string translationKey, std::string translationDefault, bool isGlobal, std::string controller)
        : translationKey(std::move(translationKey)), translationDefault(std::move(translationDefault)),
          isGlobal(isGlobal), controller(std::move(controller)) {}

    // The translation of translationKey, translationDefault when it has none.
    std::string TranslatedName() const;

    // Raises RankingScoreChangedEvent (the score, isGlobal; one-time, this ranking as sender)
    // and then posts the score, 0 included.
    void AddScore(int32_t score, OnSuccess onSucces = {}, OnError onError = {}) override;
    void SaveScore(int32_t score, OnSuccess onSucces = {}, OnError onError = {}) override;
    void GetRankingRange(int32_t from, int32_t to, OnSuccess onSucces, OnError onError = {}) override;
    void GetRankingInfo(OnSuccess onSucces, OnError onError = {}) override;
    void GetScoreAndRank(OnSuccess onSucces, OnError onError = {}) override;
    void GetTimeLeft(OnSuccess onSucces, OnError onError = {}) override;

    // "ios" on the iPhone platform, else "android".
    static std::string Platform();

private:
    // "platform" and "gamename", then "playerId" when asked for.
    RequestParameters Parameters(bool withPlayer) const;
    void Get(const char* method, const RequestParameters& parameters, OnSuccess onSucces, OnError onError) const;
    void Post(const char* method, const RequestParameters& parameters, OnSuccess onSucces, OnError onError) const;
};

} // namespace Rankings
