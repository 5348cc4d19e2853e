#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

// Each time it becomes active, drops the object onto the "Environment" ground below it: a ray
// from one unit above the object straight down, at most maxRayDistance long; on a hit the object
// moves to the hit point plus hitOffset, otherwise it stays.
class SnapToGround : public Engine::Component {
public:
    // Kept with the object's data; the ray always tests the "Environment" layer.
    int groundMask = 0;
    float maxRayDistance = 15;
    Engine::Vector3 hitOffset;

protected:
    void OnEnable() override;
};
