/*
 * Exposes the ranking settings as typed getters that read the model's settings on each call, and
 * passes itself to a registered RankingManager once the model has been downloaded.
 */
#include "services/rankings/RankingsModule.h"

#include "core/model/ModelSettingsHelper.h"
#include "services/rankings/leaderboard/RankingManager.h"

namespace Common::Managers {

namespace {
const std::string keyRankingsEnabled = "rankings.enabled";
}

void RankingsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyRankingsEnabled, int32_t{1});
}

void RankingsModule::OnModelDownloaded() {
    if (auto* leaderboard = Manager::Get<RankingManager>()) {
        leaderboard->OnModelDownloaded(*this);
    }
}

std::vector<std::string> RankingsModule::AllowedRankings() const {
    return Common::Model::ModelSettingsHelper::GetStringListFromSettings(*settings(), "ranking.allowed.rankings");
}

// The id is appended to the key as it is: "weekly" reads "ranking.top.scores.weekly", with
// defaultTopScores, 100, as the fallback.
int RankingsModule::TopScores(const std::string& rankingId) const {
    return Common::Model::ModelSettingsHelper::GetIntFromStringSettings(*settings(), "ranking.top.scores." + rankingId,
                                                                         defaultTopScores);
}

// Compares with 1 exactly, so 0 and 2 both switch the rankings off.
bool RankingsModule::RankingsEnabled() const {
    return settings()->GetInt(keyRankingsEnabled) == 1;
}

} // namespace Common::Managers
