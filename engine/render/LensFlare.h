#pragma once

#include "engine/object/Component.h"

namespace Engine {

// The glare of a bright light seen at its object's position. Its brightness is kept for the
// game's behaviours; the drawing shows no flares.
class LensFlare : public Component {
public:
    float brightness = 1;
};

} // namespace Engine
