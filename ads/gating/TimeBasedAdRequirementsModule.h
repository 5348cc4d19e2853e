#pragma once

#include "core/model/ModelModule.h"

namespace Common::Managers {

// A gate by play time; the game's model holds it, declares no keys for it and asks it nothing.
class TimeBasedAdRequirementsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription&) override {}
    void OnModelDownloaded() override {}
};

} // namespace Common::Managers
