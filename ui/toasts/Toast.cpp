/*
 * Places the panel at its parent's origin, after the base class has moved it to its new parent.
 */
#include "ui/toasts/Toast.h"

#include "engine/transform/Transform.h"

namespace Common::GameUI {

void Toast::PrepareToShow(bool setAtTop) {
    TopNotification::PrepareToShow(setAtTop);
    transform().SetLocalPosition({0, 0, 0});
}

} // namespace Common::GameUI
