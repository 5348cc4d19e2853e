/*
 * Declares four integer settings and reads them back through the assigned store, with a fallback
 * at each read. Three fallbacks repeat the declared default, so a change to one of those numbers
 * belongs in both places.
 */
#include "core/model/EngineSettingsModule.h"

namespace Common::Managers {

void EngineSettingsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyEnableEngineSettings, 1);
    descriptions.AddDescription(keyEngineMinTargetFPS, 23);
    descriptions.AddDescription(keyEngineDefaultViewDistance, 90);
    descriptions.AddDescription(keyEngineDefaultFov, 70);
}

bool EngineSettingsModule::GetEnableEngineSettings() const {
    // The fallback is 0 although the declared default is 1, so a missing key reads as off; so does
    // a value such as 2.
    return settings()->GetInt(keyEnableEngineSettings, 0) == 1;
}

int32_t EngineSettingsModule::GetEngineMinTargetFPS() const {
    return settings()->GetInt(keyEngineMinTargetFPS, 23);
}

int32_t EngineSettingsModule::GetEngineDefaultViewDistance() const {
    return settings()->GetInt(keyEngineDefaultViewDistance, 90);
}

int32_t EngineSettingsModule::GetEngineDefaultFov() const {
    return settings()->GetInt(keyEngineDefaultFov, 70);
}

} // namespace Common::Managers
