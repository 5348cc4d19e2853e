#pragma once

#include "engine/object/EngineObject.h"
#include "gameplay/controls/CurrentInputInfo.h"

namespace Common::GameUI {
class SimpleRepeatButton;
}

// A touch sample taken from a static input-area button.
namespace Gameplay {

class PlayerInputInfo {
public:
    static inline Engine::Ref<Common::GameUI::SimpleRepeatButton> inputArea;

    static CurrentInputInfo inputInfo() { return ConstructInputInfo(); }
    // Only the touch of the area's last finger counts; finding it is logged as an error.
    static CurrentInputInfo ConstructInputInfo();
};

} // namespace Gameplay

namespace Common::Gameplay {

class PlayerInputInfo {
public:
    static inline Engine::Ref<Common::GameUI::SimpleRepeatButton> inputArea;

    static CurrentInputInfo inputInfo() { return ConstructInputInfo(); }
    // The touch of the area's last finger, else the first touch.
    static CurrentInputInfo ConstructInputInfo();
};

} // namespace Common::Gameplay
