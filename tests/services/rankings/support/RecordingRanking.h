#pragma once

#include "services/rankings/IRanking.h"

#include <cstdint>
#include <vector>

namespace RankingsTesting {

// A ranking that only notes the scores added to it.
class RecordingRanking : public Rankings::IRanking {
public:
    std::vector<int32_t> added;

    void AddScore(int32_t score, OnSuccess, OnError) override { added.push_back(score); }
    void SaveScore(int32_t, OnSuccess, OnError) override {}
    void GetRankingRange(int32_t, int32_t, OnSuccess, OnError) override {}
    void GetRankingInfo(OnSuccess, OnError) override {}
    void GetScoreAndRank(OnSuccess, OnError) override {}
    void GetTimeLeft(OnSuccess, OnError) override {}
};

} // namespace RankingsTesting
