#pragma once

#include "utilities/json/FieldDescription.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Rankings {

// One player's standing in a ranking: the reply of "GetScore", and each row of "GetRanking".
struct PlayerRankingInfo {
    std::string playerId;
    int32_t score = 0;
    // 0-based.
    int32_t rank = 0;
    int32_t tierNumber = 0;
    // The player's league in the global ranking.
    int32_t globalTierNumber = 0;
    // The player's trophies.
    int32_t globalScore = 0;
    bool isItMe = false;

    static auto FieldDescription() {
        using Common::Utils::Field;
        return std::tuple{Field("playerId", &PlayerRankingInfo::playerId), Field("score", &PlayerRankingInfo::score),
                          Field("rank", &PlayerRankingInfo::rank),
                          Field("tierNumber", &PlayerRankingInfo::tierNumber),
                          Field("globalTierNumber", &PlayerRankingInfo::globalTierNumber),
                          Field("globalScore", &PlayerRankingInfo::globalScore),
                          Field("isItMe", &PlayerRankingInfo::isItMe)};
    }
};

} // namespace Rankings
