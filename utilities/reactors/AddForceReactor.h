#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/EngineObject.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/transform/Transform.h"
#include "utilities/reactors/AbstractRestorableReactor.h"

namespace Common::Behaviours::Reactors {

// Pushes a body away from an origin. The body is `applyForceTo` when set, else the body of this
// object; its gravity and kinematic flags are switched for the push. Restore puts the flags back
// and returns this component's own transform to where it was at creation (velocities untouched).
class AddForceReactor : public AbstractRestorableReactor {
public:
    Engine::Ref<Engine::Transform> pushOrigin;
    float forcePower = 100;
    Engine::ForceMode forceMode = Engine::ForceMode::Impulse;
    Engine::Ref<Engine::Rigidbody> applyForceTo;
    bool useGravity = false;
    bool isKinematic = false;

    void React() override;
    void Restore() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Rigidbody> body;
    Engine::Vector3 basePosition;
    Engine::Quaternion baseRotation;
    Engine::Vector3 baseScale;
    bool baseUseGravity = false;
    bool baseIsKinematic = false;
};

} // namespace Common::Behaviours::Reactors
