#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/render/ParticleSystem.h"

namespace Common {

// Plays particles in real time, so effects run while the game is paused by a time scale of 0.
// When created it switches every particle system on its object and below to unscaled time and
// disables itself; once enabled again it also advances `particles` (and the systems below it) by
// the unscaled frame time every frame, only while the time scale is 0 when
// simulateOnlyIfTimescaleZero is set, and never while the system is stopped.
class RealtimeParticleSystem : public Engine::Component {
public:
    bool simulateOnlyIfTimescaleZero = true;
    Engine::Ref<Engine::ParticleSystem> particles;

    void Play();
    // Resets the system to its start, stops it and removes its live particles.
    void Stop();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Common
