#pragma once

#include "services/rankings/League.h"
#include "services/rankings/Ranking.h"
#include "services/rankings/RewardInfo.h"
#include "services/rankings/ScoringRequirements.h"
#include "utilities/json/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Asset;
}

namespace Rankings {

class RankingsManager;

// The rankings' content, read from "Content/Rankings": the two rankings (translation key and
// fallback, server controller), the requirement sets of each ranking in scoring-type order, the
// reward bundles that ranking tiers and result messages point to by index, and the league and
// medal pictures. A requirement names its kind: "ArenaGamePlayed" (with its arenaIndex),
// "ChestOpened" (with the names of its chests), "GemCollected" (with its crystalType and gemType
// names) or "GlobalArena" (the trophy rule), with its name, scoringKey, defaultScoreValue and
// picture. A bundle is a list of rewards, each a reward kind's registry name ("Soft",
// "Chest.Golden" ...) and an amount. A requirement, set, reward or picture entry that cannot be
// read is refused with an error naming it; the rest of the file still counts, and a bundle keeps
// its place (its index) when some of its rewards are refused.
class RankingsCatalogue {
public:
    static constexpr const char* Path = "Content/Rankings";

    Ranking dailyRanking;
    Ranking globalRanking;
    std::vector<ScoringRequirements> dailyScoringRequirements;
    std::vector<ScoringRequirements> globalScoringRequirements;
    std::vector<RewardInfo> availableRewards;
    std::vector<League> leagues;
    std::vector<League> rankSprites;

    // The registered asset of a name (chests, crystal and gem types, reward kinds), null when none.
    using FindAsset = std::function<std::shared_ptr<Engine::Asset>(const std::string& name)>;

    // The file from the built-in resources; an empty catalogue, with an error, when it is missing.
    // Without `find` every entry naming an asset is refused.
    static RankingsCatalogue Load(const FindAsset& find = {});
    static RankingsCatalogue Read(const Common::Utils::Json& file, const FindAsset& find = {});

    // Hands everything to the rankings service as its scene data.
    void ApplyTo(RankingsManager& rankings) const;
};

} // namespace Rankings
