/*
 * Turns raw 64-bit draws of the runtime's shared generator into floats, integers, directions and
 * rotations. Each draw moves that one sequence on, so adding or reordering calls changes what
 * later callers get.
 */
#include "engine/random/Random.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"

#include <cmath>
#include <random>

namespace Engine {
namespace {

std::mt19937_64& generator() {
    return Runtime::Current().random().shared();
}

// 24 random bits: the float mantissa's worth, so every value below is exact.
uint32_t Bits24() {
    return static_cast<uint32_t>(generator()() >> 40);
}

} // namespace

void Random::InitState(uint64_t seed) {
    generator().seed(seed);
}

uint64_t Random::NewSeed() {
    return Runtime::Current().random().NewSeed();
}

float Random::value() {
    // The divisor is the largest draw, 16777215, so that draw gives exactly 1.
    return static_cast<float>(Bits24()) / static_cast<float>((1u << 24) - 1);
}

float Random::valueExclusive() {
    return static_cast<float>(Bits24()) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since max - min can exceed int: from -2000000000 to 2000000000 the span is
    // 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(generator()() % span));
}

Quaternion Random::rotation() {
    // Uniform over rotations (Shoemake's method).
    float u1 = valueExclusive(), u2 = valueExclusive(), u3 = valueExclusive();
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    float t2 = 2.0f * Mathf::PI * u2, t3 = 2.0f * Mathf::PI * u3;
    return Quaternion(a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3));
}

Vector3 Random::onUnitSphere() {
    // Slices of a sphere of equal height have equal area, so a uniform z spreads the points
    // evenly.
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5, which encloses
    // an eighth of the sphere.
    return onUnitSphere() * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

} // namespace Engine
