#pragma once

#include "engine/object/Component.h"
#include "engine/ui/PointerEventData.h"

#include <map>

namespace Engine {

class EventSystem;
struct Touch;

// Turns the frame's touches (the mouse's left button being one) into pointer events, one pointer
// per finger id: on a press, enter and down to the object under the finger (down bubbling to the
// nearest handler, which takes the press) and selection; while held, enter/exit as the finger
// crosses objects and, once it has moved the drag threshold, begin-drag and drag; on release, up
// to the pressed object, click when the release is over that same object and no drag took the
// press, end-drag, and exit from everything entered. The mouse wheel scrolls the object under the
// mouse.
class StandaloneInputModule : public Component {
public:
    void Process(EventSystem& eventSystem);
    // The state of a pointer that is down, nullptr for others.
    const PointerEventData* GetPointerData(int pointerId) const;

protected:
    void OnDisable() override;

private:
    void ProcessPress(PointerEventData& data, EventSystem& eventSystem, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data, const EventSystem& eventSystem);
    void ProcessScroll(EventSystem& eventSystem);
    static void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    static void Release(PointerEventData& data, GameObject* currentOver);

    std::map<int, PointerEventData> pointers_;
};

} // namespace Engine
