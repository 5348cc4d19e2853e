#pragma once

namespace Engine {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal, Bold };

// Wrap: lines break at the rectangle's width; Overflow: lines run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate: lines below the rectangle are dropped; Overflow: they run past it.
enum class VerticalWrapMode { Truncate, Overflow };

} // namespace Engine
