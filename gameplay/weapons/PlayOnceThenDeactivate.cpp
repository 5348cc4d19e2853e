/*
 * Restarts an object's particle systems on enabling and uses a delayed call to switch the object
 * off again.
 */
#include "gameplay/weapons/PlayOnceThenDeactivate.h"

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "utilities/extensions/BehaviourExtensions.h"

namespace Weapons {

void SwitchOffAfter(Engine::Component& me, float seconds) {
    // The object may be gone when the delay ends, so the callback holds a Ref and tests it.
    Common::Utils::BehaviourExtensions::Invoke(
        me, [object = Engine::Ref<Engine::GameObject>(me.gameObject())] {
            if (object) {
                object->SetActive(false);
            }
        },
        seconds);
}

void PlayOnceThenDeactivate::OnEnable() {
    for (Engine::ParticleSystem* particles : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>()) {
        // Clearing first keeps particles left from an earlier use out of the new one.
        particles->Clear(false);
        particles->Play(false);
    }
    SwitchOffAfter(*this, time);
}

} // namespace Weapons
