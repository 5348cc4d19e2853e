/*
 * Switches the layer by setting its rotation and its weight together.
 */
#include "utilities/rotation/ConstRotationModifier.h"

namespace Common::Behaviours::RotationEffects {

void ConstRotationModifier::Enable() {
    currentRotation = Engine::Quaternion::AngleAxis(constAngle, Engine::Vector3::forward());
    intensity = 1;
}

void ConstRotationModifier::Disable() {
    currentRotation = Engine::Quaternion::identity();
    // An absolute layer of identity at full weight would wipe out the layers below it, so the
    // weight has to drop to zero as well.
    intensity = 0;
}

} // namespace Common::Behaviours::RotationEffects
