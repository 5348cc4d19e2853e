#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Engine {

// The shared uniform random source of the running runtime (RandomSources::shared), seeded from
// the run's seed (--seed, or one picked and logged at start), so that a run repeats exactly.
class Random {
public:
    // Reseeds the shared generator.
    static void InitState(uint64_t seed);
    // A seed for a generator of its own, from the run's seed stream; the shared sequence is left
    // as it is.
    static uint64_t NewSeed();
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
