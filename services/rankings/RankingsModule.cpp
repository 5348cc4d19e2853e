#include "services/rankings/RankingsModule.h"

namespace Common::Managers {

namespace {
const std::string keyRankingsEnabled = "rankings.enabled";
}

void RankingsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyRankingsEnabled, int32_t{1});
}

bool RankingsModule::RankingsEnabled() const {
    return settings()->GetInt(keyRankingsEnabled) == 1;
}

} // namespace Common::Managers
