#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// A collider's geometry with its object's scale applied, in the frame of the collider's object
// (rotation and position, no scale). Compared whole to notice edits.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center;      // scaled centre offset
    Vector3 halfExtents; // box
    float radius = 0;    // sphere, capsule
    float height = 0;    // capsule, caps included (at least 2 * radius)
    int direction = 1;   // capsule axis: 0 X, 1 Y, 2 Z

    // Half the size of the box around the shape, in the object's frame (about `center`).
    Vector3 LocalExtents() const;
    bool operator==(const ColliderShape& other) const;
};

} // namespace Engine
