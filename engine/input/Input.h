#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Engine {

// The frame's input state (see InputSystem for how it is fed). Screen positions are pixels with
// the origin at the bottom-left corner of the window, Y up. The mouse's left button also shows as
// a touch (the mouse acts as one finger).
class Input {
public:
    static int touchCount();
    // The touches in the order the fingers went down.
    static const std::vector<Touch>& touches();
    static Touch GetTouch(int index);

    // Buttons 0 (left), 1 (right), 2 (middle): held, went down this frame, went up this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // Wheel movement this frame (positive away from the user).
    static float mouseScrollDelta();

    // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows): keyboard axes
    // in [-1, 1] that move towards the pressed direction at 3 units per second and back to 0 at
    // 3 per second; "Mouse X" and "Mouse Y": the mouse movement this frame in pixels × 0.1;
    // "Mouse ScrollWheel": the wheel movement × 0.1. Any other name answers 0.
    static float GetAxis(const std::string& name);
    // The same without smoothing: -1, 0 or 1 for the keyboard axes.
    static float GetAxisRaw(const std::string& name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8); "\b" is a backspace, "\n" the return key.
    static const std::string& inputString();
};

} // namespace Engine
