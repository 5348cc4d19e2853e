/*
 * Names a frame-counting mode; anything but Gameplay comes out as "Interface".
 */
#include "core/states/GameMode.h"

namespace Common::Managers {

const char* GameModeName(GameMode mode) {
    return mode == GameMode::Gameplay ? "Gameplay" : "Interface";
}

} // namespace Common::Managers
