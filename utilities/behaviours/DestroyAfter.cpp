#include "utilities/behaviours/DestroyAfter.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace Common::Behaviours {

float DestroyAfter::Now() const {
    return realtime ? Engine::Time::realtimeSinceStartup() : Engine::Time::time();
}

void DestroyAfter::Awake() {
    CalculateDestroyTime();
}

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
