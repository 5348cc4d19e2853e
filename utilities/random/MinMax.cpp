/*
 * Draws from a float range after swapping reversed bounds in place, so a draw can change the
 * stored fields.
 */
#include "utilities/random/MinMax.h"

#include "engine/random/Random.h"

#include <utility>

namespace Common::Utils {

void MinMax::Init() {
    if (min > max) {
        std::swap(min, max);
    }
}

float MinMax::GetRandom() {
    Init();
    return Engine::Random::Range(min, max);
}

} // namespace Common::Utils
