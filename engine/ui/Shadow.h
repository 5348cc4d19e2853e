#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace Engine {

// A copy of the graphic on the same object drawn beneath it, moved by effectDistance (canvas
// units, +x right, +y up) in effectColor. With useGraphicAlpha the graphic's alpha multiplies in.
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

} // namespace Engine
