#include "gameplay/weapons/BulletSpecialAttack.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "utilities/extensions/BehaviourExtensions.h"

namespace Weapons {

void BulletSpecialAttack::OnEnable() {
    if (Engine::Transform* spawn = spawnTransform.Get()) {
        transform().SetForward(spawn->forward());
    }
    Common::Utils::BehaviourExtensions::Invoke(
        *this, [object = Engine::Ref<Engine::GameObject>(gameObject())] {
            if (object) {
                object->SetActive(false);
            }
        },
        lifeTime);
}

void BulletSpecialAttack::Update() {
    Engine::Transform& own = transform();
    own.SetPosition(own.position() + own.forward() * (Engine::Time::deltaTime() * moveSpeed));
}

} // namespace Weapons
