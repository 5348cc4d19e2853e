#pragma once

#include "core/model/ModelModule.h"

namespace Common::Managers {

// The switch of the server rankings: "rankings.enabled" (int, 1).
class RankingsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override {}

    // True only when "rankings.enabled" equals 1.
    bool RankingsEnabled() const;
};

} // namespace Common::Managers
