#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

// The shared uniform random source of the game. Seeded from the device unless the run was given
// a seed (--seed), so that seeded runs repeat exactly.
class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform in [0, 1], both ends possible.
    static float value();
    // Uniform in [0, 1): for chance tables walked against running sums.
    static float valueExclusive();
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    static Quaternion rotation();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
};

} // namespace Engine
