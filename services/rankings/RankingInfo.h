#pragma once

#include "services/rankings/TierInfo.h"
#include "utilities/json/FieldDescription.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Rankings {

// A ranking's description, the reply of "GetRankingInfo".
struct RankingInfo {
    std::string id;
    // How many rows the rankings tab asks for.
    int32_t playerLimit = 0;
    // Index of the requirement set that scores into this ranking.
    int32_t scoringType = 0;
    // Seconds until this ranking ends.
    float timeLeft = 0;
    std::vector<TierInfo> tiers;

    static auto FieldDescription() {
        using Common::Utils::Field;
        return std::tuple{Field("id", &RankingInfo::id), Field("playerLimit", &RankingInfo::playerLimit),
                          Field("scoringType", &RankingInfo::scoringType),
                          Field("timeLeft", &RankingInfo::timeLeft), Field("tiers", &RankingInfo::tiers)};
    }
};

} // namespace Rankings
