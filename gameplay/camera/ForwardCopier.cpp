/*
 * Turns the object part of the way toward the referenced forward each frame: with LerpSpeed 5 and
 * a 0.02 second frame it covers a tenth of the remaining difference.
 */
#include "gameplay/camera/ForwardCopier.h"

#include "core/events/values/ReferenceValue.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

namespace Utils {

void ForwardCopier::LateUpdate() {
    Engine::Transform* target =
        CameraTransformReference ? CameraTransformReference->As<Engine::Transform>() : nullptr;
    if (target == nullptr) {
        return;
    }
    transform().SetForward(Engine::Vector3::Lerp(transform().forward(), target->forward(),
                                                  Engine::Time::deltaTime() * LerpSpeed));
}

} // namespace Utils
