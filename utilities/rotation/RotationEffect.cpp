/*
 * Chooses the clock on each call, so a change of the flag takes effect at once.
 */
#include "utilities/rotation/RotationEffect.h"

#include "engine/time/Time.h"

namespace Common::Behaviours::RotationEffects {

float RotationEffect::currentTime() const {
    return timeScaleIndependent ? Engine::Time::realtimeSinceStartup() : Engine::Time::time();
}

} // namespace Common::Behaviours::RotationEffects
