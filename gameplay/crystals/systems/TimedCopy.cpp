/*
 * Creates a copy of a prefab that removes itself after the given lifetime; the hit and death
 * systems use it for their short effects.
 */
#include "gameplay/crystals/systems/TimedCopy.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "utilities/behaviours/DestroyAfter.h"

namespace Systems {

Engine::GameObject* SpawnTimedCopy(const Engine::Prefab& prefab, const Engine::Vector3& position,
                                   const Engine::Quaternion& rotation, float lifetime) {
    Engine::GameObject* copy = Engine::Instantiate(prefab, position, rotation);
    if (copy) {
        auto* timer = copy->AddComponent<Common::Behaviours::DestroyAfter>();
        // Both settings are made before CalculateDestroyTime, so that it works from this lifetime
        // and not from the component's defaults.
        timer->realtime = false;
        timer->delay = lifetime;
        timer->CalculateDestroyTime();
    }
    return copy;
}

} // namespace Systems
