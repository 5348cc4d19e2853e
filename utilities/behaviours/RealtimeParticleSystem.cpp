/*
 * Lets particles run on unscaled time, and can step one system by hand while the game is paused.
 */
#include "utilities/behaviours/RealtimeParticleSystem.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace Common {

void RealtimeParticleSystem::Awake() {
    for (Engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        system->main.useUnscaledTime = true;
    }
    // Without this the manual stepping in Update would start at once; it now waits until something
    // enables the component.
    SetEnabled(false);
}

void RealtimeParticleSystem::Play() {
    if (Engine::ParticleSystem* system = particles.Get()) {
        system->Play();
    }
}

void RealtimeParticleSystem::Stop() {
    if (Engine::ParticleSystem* system = particles.Get()) {
        system->Simulate(0, true, true);
        system->Stop();
        system->Clear();
    }
}

void RealtimeParticleSystem::Update() {
    Engine::ParticleSystem* system = particles.Get();
    if (!system || (simulateOnlyIfTimescaleZero && Engine::Time::timeScale() != 0) || system->isStopped()) {
        return;
    }
    // The last argument is false so that each step continues from the previous one; Stop passes
    // true to rewind.
    system->Simulate(Engine::Time::unscaledDeltaTime(), true, false);
}

} // namespace Common
