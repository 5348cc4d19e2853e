/*
 * Builds a touch sample for an input-area button in two namespaces that share the helpers below.
 * Both give a cancelled sample unless the button is held, use the mouse when there are no touches,
 * and otherwise look up the button's last finger. They differ in what they do when that finger is
 * not among the touches.
 */
#include "gameplay/controls/PlayerInputInfo.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "gameplay/gameui/SimpleRepeatButton.h"

#include <string>

namespace {

// The index among the current touches of the button's last finger, or -1.
int LastFingerTouchIndex(const Common::GameUI::SimpleRepeatButton& area) {
    // The result is a place in the touch list, not a finger id: with touches of fingers 0 and 3
    // and a last finger of 3, it is 1.
    const auto& ids = area.fingerIds();
    if (ids.empty()) {
        return -1;
    }
    const auto& touches = Engine::Input::touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        if (touches[i].fingerId == ids.back()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A template because the two CurrentInputInfo structs are separate types with the same members.
// Press is tested before hold, so a frame in which both are true reports Began.
template <class Info> Info FromMouse() {
    Info info;
    if (Engine::Input::GetMouseButtonDown(0)) {
        info.phase = Engine::TouchPhase::Began;
    } else if (Engine::Input::GetMouseButton(0)) {
        info.phase = Engine::TouchPhase::Moved;
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        info.phase = Engine::TouchPhase::Ended;
    }
    info.position = Engine::Input::mousePosition();
    return info;
}

template <class Info> Info FromTouch(int index) {
    Info info;
    // Keeps -1 from being cast to a huge index.
    if (index >= 0) {
        const auto& touch = Engine::Input::touches()[static_cast<size_t>(index)];
        info.phase = touch.phase;
        info.position = Engine::Vector3(touch.position.x, touch.position.y, 0);
    }
    return info;
}

} // namespace

namespace Gameplay {

CurrentInputInfo PlayerInputInfo::ConstructInputInfo() {
    auto* area = inputArea.Get();
    if (area == nullptr || !area->pressed()) {
        return {Engine::TouchPhase::Canceled, Engine::Vector3::zero()};
    }
    if (Engine::Input::touchCount() == 0) {
        return FromMouse<CurrentInputInfo>();
    }
    int index = LastFingerTouchIndex(*area);
    if (index >= 0) {
        Engine::Log::Error(std::to_string(index));
    }
    return FromTouch<CurrentInputInfo>(index);
}

} // namespace Gameplay

namespace Common::Gameplay {

CurrentInputInfo PlayerInputInfo::ConstructInputInfo() {
    auto* area = inputArea.Get();
    if (area == nullptr || !area->pressed()) {
        return {Engine::TouchPhase::Canceled, Engine::Vector3::zero()};
    }
    if (Engine::Input::touchCount() == 0) {
        return FromMouse<CurrentInputInfo>();
    }
    int index = LastFingerTouchIndex(*area);
    // At least one touch exists here, as the mouse branch has returned, so index 0 is valid.
    return FromTouch<CurrentInputInfo>(index >= 0 ? index : 0);
}

} // namespace Common::Gameplay
