#pragma once

#include "engine/object/Component.h"

#include <limits>

namespace Common::Behaviours {

// Removes its object once `delay` seconds have passed since it was created. With
// afterAttachedParticlesDuration the delay becomes, at creation, the cycle duration of the first
// particle system on its object or below (when there is one).
class DestroyAfter : public Engine::Component {
public:
    float delay = 1;
    bool afterAttachedParticlesDuration = false;
    bool realtime = true;

    float activationTime = std::numeric_limits<float>::max();

    // Sets the removal time to now + delay.
    void CalculateDestroyTime();
    void Check(float time);

protected:
    void Awake() override;
    void Update() override;

private:
    float Now() const;
};

} // namespace Common::Behaviours
