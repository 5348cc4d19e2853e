#pragma once

#include "core/model/ModelModule.h"

namespace Common::Managers {

// The switch "show.multiplayer" (an integer, 0 by default), which no model manager of the game
// builds and nothing reads: whether a multiplayer entry would be shown.
class MultiplayerModule : public Common::Model::ModelModule {
public:
    static constexpr const char* keyShowMultiplayer = "show.multiplayer";

    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // Logs "SHOW MULTI: " and the value.
    void OnModelDownloaded() override;

    // The value is above 0.
    bool MultiplayerEnabled() const;
};

} // namespace Common::Managers
