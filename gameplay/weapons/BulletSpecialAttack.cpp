/*
 * Takes its heading and starts its switch-off timer once per enabling, then moves along its own
 * forward axis every frame, so later turns of the spawn point do not bend the flight.
 */
#include "gameplay/weapons/BulletSpecialAttack.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "gameplay/weapons/PlayOnceThenDeactivate.h"

namespace Weapons {

void BulletSpecialAttack::OnEnable() {
    // Without a spawn point the heading it already had is kept.
    if (Engine::Transform* spawn = spawnTransform.Get()) {
        transform().SetForward(spawn->forward());
    }
    SwitchOffAfter(*this, lifeTime);
}

void BulletSpecialAttack::Update() {
    Engine::Transform& own = transform();
    own.SetPosition(own.position() + own.forward() * (Engine::Time::deltaTime() * moveSpeed));
}

} // namespace Weapons
