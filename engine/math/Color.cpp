/*
 * Blends colours and packs them into 32 bits.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

namespace {

// Clamped first, so that no channel spills into its neighbour; 0.5 gives 127.5, which rounds to
// 128.
uint32_t Channel(float value) {
    return static_cast<uint32_t>(std::lround(Mathf::Clamp01(value) * 255.0f));
}

} // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint32_t Color::ToABGR() const {
    return Channel(a) << 24 | Channel(b) << 16 | Channel(g) << 8 | Channel(r);
}

} // namespace Engine
