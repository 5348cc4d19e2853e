#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>

class ReferenceValue;
namespace UEM {
class EventContext;
}
namespace Engine {
class Transform;
}
namespace Weapons {
class WeaponData;
}

// Keeps the current weapon's model in the character's hand: whenever the current-weapon reference
// is written while this component is active, the hand is emptied, the weapon's model is put into
// it and the weapon's skills are initialised. Becoming active puts the current weapon in at once.
class WeaponController : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> Hand;
    // Holds the current WeaponData.
    std::shared_ptr<ReferenceValue> WeaponDataReference;

    // The reference's value as a weapon, or null.
    std::shared_ptr<Weapons::WeaponData> WeaponData() const;

    void OnWeaponChanged(const UEM::EventContext& ignored);
    // Destroys every child of the hand, from the last to the first.
    void CleanHand();
    // A copy of the weapon's model under the hand (keeping the model's local pose), then Initialize
    // on each of the weapon's skills in list order.
    void SpawnWeapon();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
