#pragma once

#include "engine/object/Component.h"

namespace Engine {

// The glare of a bright light seen at its object's position. Nothing is drawn in 3D yet.
class LensFlare : public Component {
public:
    float brightness = 1;
};

} // namespace Engine
