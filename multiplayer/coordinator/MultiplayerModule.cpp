/*
 * Declares an integer switch with default 0 in the model description, reads it back from the
 * settings with the same 0 as fallback, and logs its value once the model is downloaded.
 */
#include "multiplayer/coordinator/MultiplayerModule.h"

#include "core/model/ModelDescription.h"
#include "core/model/Settings.h"
#include "engine/log/Log.h"

#include <string>

namespace Common::Managers {

void MultiplayerModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyShowMultiplayer, int32_t{0});
}

void MultiplayerModule::OnModelDownloaded() {
    Engine::Log::Info("SHOW MULTI: " + std::to_string(settings()->GetInt(keyShowMultiplayer, 0)));
}

bool MultiplayerModule::MultiplayerEnabled() const {
    return settings()->GetInt(keyShowMultiplayer, 0) > 0;
}

} // namespace Common::Managers
