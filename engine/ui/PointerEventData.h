#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/EngineObject.h"

#include <vector>

namespace Engine {

class GameObject;

// What the pointer is over: the topmost graphic catching it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;
    // Draw position within its canvas (higher is drawn later, on top).
    int depth = 0;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.Get() != nullptr; }
};

enum class PointerButton { Left, Right, Middle };

// One pointer (a finger, or the mouse acting as one) as the event system sees it. Handlers get it
// with every pointer event.
class PointerEventData {
public:
    // The finger id of the touch (the mouse's left button is a touch too, see InputSystem).
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    // Screen pixels, origin bottom-left, Y up.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object the pointer is over (the raycast hit) and every object it has entered.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The object that took the press (its down or click handler), and the raw hit at the press.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    // The object receiving drag events.
    Ref<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // Real time of the press.
    float clickTime = 0;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

} // namespace Engine
