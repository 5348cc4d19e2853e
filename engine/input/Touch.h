#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// The life of a finger on the screen; a touch is reported Ended or Canceled in one frame and is
// gone in the next.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger this frame, in screen pixels with the origin at the bottom-left corner (Y up).
struct Touch {
    // Small number, the lowest one free when the finger went down; kept until it lifts.
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine
