#pragma once

#include "services/rankings/League.h"
#include "services/rankings/Ranking.h"
#include "services/rankings/ScoringRequirements.h"
#include "utilities/json/Json.h"

#include <string>
#include <vector>

namespace Rankings {

class RankingsManager;

// The rankings' content, read from "Content/Rankings": the two rankings (translation key and
// fallback, server controller), the requirement sets of each ranking in scoring-type order, and
// the league and medal pictures. A requirement names its kind: "ArenaGamePlayed" (with its
// arenaIndex) or "GlobalArena" (the trophy rule), with its name, scoringKey, defaultScoreValue and
// picture. A requirement, set or picture entry that cannot be read is refused with an error
// naming it; the rest of the file still counts.
class RankingsCatalogue {
public:
    static constexpr const char* Path = "Content/Rankings";

    Ranking dailyRanking;
    Ranking globalRanking;
    std::vector<ScoringRequirements> dailyScoringRequirements;
    std::vector<ScoringRequirements> globalScoringRequirements;
    std::vector<League> leagues;
    std::vector<League> rankSprites;

    // The file from the built-in resources; an empty catalogue, with an error, when it is missing.
    static RankingsCatalogue Load();
    static RankingsCatalogue Read(const Common::Utils::Json& file);

    // Hands everything to the rankings service as its scene data.
    void ApplyTo(RankingsManager& rankings) const;
};

} // namespace Rankings
