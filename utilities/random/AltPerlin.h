#pragma once

#include <array>
#include <cstdint>

namespace Common::Utils {

// Improved Perlin noise on the reference permutation, in single precision, mapped into [0, 1],
// optionally tiling every `repeat` lattice cells.
class AltPerlin {
public:
    static const std::array<int, 256> permutation;
    // permutation twice in a row.
    static const std::array<int, 512> p;

    // 0 or less: no tiling.
    int32_t repeat;

    explicit AltPerlin(int repeat);

    float perlin(float x, float y, float z) const;
    // Weighted mean of `octaves` layers, each of twice the frequency and `persistence` times the
    // amplitude of the one before; not a number for 0 octaves or fewer.
    float OctavePerlin(float x, float y, float z, int octaves, float persistence) const;

    static float fade(float t);
    static float grad(int hash, float x, float y, float z);
    static float lerp(float a, float b, float t);
    int inc(int num) const;
};

} // namespace Common::Utils
