/*
 * Plays the configured sound on each reaction, measured from this object.
 */
#include "gameplay/audio/PlaySoundReactor.h"

namespace Common::Behaviours::Reactors {

void PlaySoundReactor::React() {
    soundConfig.Play(&transform());
}

} // namespace Common::Behaviours::Reactors
