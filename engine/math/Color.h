/*
 * A plain colour value with named constants, usable in constant expressions, plus blending and
 * packing for drawing.
 */
#pragma once

#include <cstdint>

namespace Engine {

// RGBA colour with float channels in [0, 1].
struct Color {
    // A default colour is opaque black.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Green is 235/255 and blue 4/255, so it packs to 0xFF04EBFF.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // t is clamped to [0, 1], so the result stays between a and b.
    static Color Lerp(const Color& a, const Color& b, float t);
    // 0xAABBGGRR packing used by the drawing backend.
    uint32_t ToABGR() const;

    // Compares exactly, so channels that differ only by rounding make unequal colours.
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

} // namespace Engine
