/*
 * Turns the single orientation setting into four permissions set in pairs, so that Init never
 * allows portrait and landscape together.
 */
#include "core/startup/ScreenOrientationManager.h"

namespace Common::Managers {

void ScreenOrientationManager::Init() {
    const bool portrait = orientation == EOrientation::PORTRAIT;
    allowed = {.portrait = portrait,
               .portraitUpsideDown = portrait,
               .landscapeLeft = !portrait,
               .landscapeRight = !portrait};
    autoRotation_ = true;
}

} // namespace Common::Managers
