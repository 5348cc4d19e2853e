/*
 * Keeps the camera it finds and searches again whenever the reference is empty.
 */
#include "utilities/behaviours/PermanentCameraGizmo.h"

namespace Common::Behaviours {

Engine::Camera* PermanentCameraGizmo::GetCamera() {
    if (!cam.Get()) {
        cam = GetComponent<Engine::Camera>();
    }
    return cam.Get();
}

} // namespace Common::Behaviours
