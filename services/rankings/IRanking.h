#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Rankings {

// The six requests of one server ranking. Success callbacks receive the reply text, which the
// caller parses; error callbacks are called once for every failed attempt.
class IRanking {
public:
    using OnSuccess = std::function<void(const std::string& reply)>;
    using OnError = std::function<void()>;

    virtual ~IRanking() = default;

    // Adds points to the player's score; raises RankingScoreChangedEvent first.
    virtual void AddScore(int32_t score, OnSuccess onSucces = {}, OnError onError = {}) = 0;
    // Sets the player's score.
    virtual void SaveScore(int32_t score, OnSuccess onSucces = {}, OnError onError = {}) = 0;
    // The standings of the 0-based ranks from `from` up to `to`.
    virtual void GetRankingRange(int32_t from, int32_t to, OnSuccess onSucces, OnError onError = {}) = 0;
    // The ranking's description.
    virtual void GetRankingInfo(OnSuccess onSucces, OnError onError = {}) = 0;
    // The player's own standing.
    virtual void GetScoreAndRank(OnSuccess onSucces, OnError onError = {}) = 0;
    // Seconds until the running period ends.
    virtual void GetTimeLeft(OnSuccess onSucces, OnError onError = {}) = 0;
};

} // namespace Rankings
