/*
 * Fixes a removal time at creation and destroys the object in the first frame whose clock has
 * passed it.
 */
#include "utilities/behaviours/DestroyAfter.h"

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "utilities/extensions/VersionDependend.h"

namespace Common::Behaviours {

float DestroyAfter::Now() const {
    return realtime ? Engine::Time::realtimeSinceStartup() : Engine::Time::time();
}

void DestroyAfter::Awake() {
    if (afterAttachedParticlesDuration) {
        if (auto* particles = GetComponentInChildren<Engine::ParticleSystem>(true)) {
            delay = Common::Utils::VersionDependend::GetParticleSystemDuration(*particles);
        }
    }
    // Must follow the particle lookup, which may replace the delay used here.
    CalculateDestroyTime();
}

// A delay changed later takes effect only through another call. Until the first call the time is
// the largest float, which no clock reaches.
void DestroyAfter::CalculateDestroyTime() {
    activationTime = Now() + delay;
}

void DestroyAfter::Update() {
    Check(Now());
}

void DestroyAfter::Check(float time) {
    if (time > activationTime) {
        Engine::Destroy(gameObject());
    }
}

} // namespace Common::Behaviours
