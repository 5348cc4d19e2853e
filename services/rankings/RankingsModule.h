#pragma once

#include "core/model/ModelModule.h"

#include <string>
#include <vector>

namespace Common::Managers {

// The switch of the server rankings: "rankings.enabled" (int, 1). The leaderboard client also
// reads, when the settings hold them, the allowed rankings and the length of each top list.
class RankingsModule : public Common::Model::ModelModule {
public:
    static constexpr int defaultTopScores = 100;

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // Hands the settings to a registered leaderboard client.
    void OnModelDownloaded() override;

    // True only when "rankings.enabled" equals 1.
    bool RankingsEnabled() const;
    // "ranking.allowed.rankings": ranking ids separated by ",", ".", ";" or blanks.
    std::vector<std::string> AllowedRankings() const;
    // "ranking.top.scores." + the ranking id: how many rows a top list asks for.
    int TopScores(const std::string& rankingId) const;
};

} // namespace Common::Managers
