/*
 * Sets the flare once and does not follow the camera afterwards: the default limits 0 and 3 give
 * 1.5.
 */
#include "utilities/behaviours/LensFlareBrightnessPerCameraAngle.h"

namespace Common::Behaviours {

void LensFlareBrightnessPerCameraAngle::Awake() {
    lensFlare = GetComponent<Engine::LensFlare>();
    if (Engine::LensFlare* flare = lensFlare.Get()) {
        flare->brightness = (brightnessMin + brightnessMax) * 0.5f;
    }
}

} // namespace Common::Behaviours
