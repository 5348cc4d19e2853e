/*
 * Sets up the mixer groups through the base class on initialisation.
 */
#include "gameplay/audio/CommonMixersManager.h"

namespace Common::Audio {

void MixersManager::Init() {
    InitMixerGroups();
}

} // namespace Common::Audio
