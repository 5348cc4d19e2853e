#pragma once

#include "engine/object/Component.h"

namespace Engine {

// Extra space after each letter of the Text on the same object, in hundredths of its font size.
class LetterSpacing : public Component {
public:
    float spacing = 0;
};

// Bends the Text on the same object along a circle arc of radius × its font size, the middle of
// each line at the top of the arc and its letters turned along it (0: straight).
class CurvedText : public Component {
public:
    float radius = 0;
};

} // namespace Engine
