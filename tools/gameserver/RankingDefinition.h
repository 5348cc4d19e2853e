#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tools::GameServer {

// One reward tier of a ranking, as the game's ranking description carries it. A league tier
// (usePercentage 1) holds the players whose rank lies in [from, to) percent of the ranking; any
// other tier holds the 0-based ranks from `from` to `to`, both included.
struct Tier {
    int32_t tierNumber = 0;
    int32_t tierReward = 0;
    float from = 0;
    float to = 0;
    int32_t usePercentage = 0;
};

// One ranking the server keeps, from the settings file. Time is cut into periods of
// `periodSeconds` starting at `periodOffsetSeconds` after 1970-01-01 00:00 UTC; when a period
// ends every ranked player's result goes to their inbox, and a ranking that resets its scores
// starts the next period empty (the daily points), while one that does not keeps them (the
// trophies of the global ranking).
struct RankingDefinition {
    std::string controller; // the request path's controller: "DailyRanking"
    std::string name;       // field 1 of result messages: the game reads "daily" in it as daily
    std::string id;         // the description's id, followed by "." and the period number
    bool global = false;    // the trophy ranking: its score and tier fill every standing's global fields
    int64_t periodSeconds = 86400;
    int64_t periodOffsetSeconds = 0;
    bool resetsScores = true;
    int32_t playerLimit = 50;
    int32_t scoringType = 0;
    std::vector<Tier> tiers;

    int64_t PeriodAt(int64_t unixSeconds) const;
    // The first second after the period.
    int64_t PeriodEnd(int64_t period) const;
    // The period under which scores are stored: the period itself, or 0 for scores that carry on.
    int64_t ScorePeriod(int64_t period) const { return resetsScores ? period : 0; }
    // The first tier, in list order, that holds the 0-based `rank` among `players`; null when none.
    const Tier* TierFor(size_t rank, size_t players) const;
};

} // namespace Tools::GameServer
