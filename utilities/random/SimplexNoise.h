#pragma once

#include <array>
#include <cstdint>

namespace Common::Utils {

// OpenSimplex noise in two to four dimensions, single precision, values roughly in [-1, 1]. The
// contributions of the lattice points around an input point come from lookup tables indexed by the
// point's configuration inside its cell; the tables are built once for the whole program and
// shared, each instance holds only its permutations.
class SimplexNoise {
public:
    static constexpr float STRETCH_2D = -0.21132487f;
    static constexpr float STRETCH_3D = -0.16666667f;
    static constexpr float STRETCH_4D = -0.1381966f;
    static constexpr float SQUISH_2D = 0.36602542f;
    static constexpr float SQUISH_3D = 0.33333334f;
    static constexpr float SQUISH_4D = 0.309017f;
    static constexpr float NORM_2D = 1.0f / 47.0f;
    static constexpr float NORM_3D = 1.0f / 103.0f;
    static constexpr float NORM_4D = 1.0f / 30.0f;

    // One lattice point's offsets from the cell origin, as a linked list entry. A contribution made
    // from multiplier m (the sum of the lattice offsets) holds d = -offset - m * squish per axis.
    struct Contribution2 {
        Contribution2(float multiplier, int xsb, int ysb);
        float dx, dy;
        int xsb, ysb;
        const Contribution2* Next = nullptr;
    };
    struct Contribution3 {
        Contribution3(float multiplier, int xsb, int ysb, int zsb);
        float dx, dy, dz;
        int xsb, ysb, zsb;
        const Contribution3* Next = nullptr;
    };
    struct Contribution4 {
        Contribution4(float multiplier, int xsb, int ysb, int zsb, int wsb);
        float dx, dy, dz, dw;
        int xsb, ysb, zsb, wsb;
        const Contribution4* Next = nullptr;
    };

    // Seeded with the current local date and time in 100-nanosecond ticks.
    SimplexNoise();
    explicit SimplexNoise(int64_t seed);

    float Evaluate(float x, float y) const;
    float Evaluate(float x, float y, float z) const;
    float Evaluate(float x, float y, float z, float w) const;

    static int FastFloor(float x);

private:
    std::array<uint8_t, 256> perm{};
    std::array<uint8_t, 256> perm2D{};
    std::array<uint8_t, 256> perm3D{};
    std::array<uint8_t, 256> perm4D{};
};

} // namespace Common::Utils
