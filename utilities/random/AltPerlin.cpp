/*
 * Computes gradient noise by hashing the eight corners of the lattice cube around a point and
 * blending their gradient values. OctavePerlin calls perlin repeatedly at rising frequencies and
 * averages the layers. The only state of an object is its repeat period, which both the coordinate
 * folding and inc must apply alike for the tiles to join.
 */
#include "utilities/random/AltPerlin.h"

#include <cmath>

namespace Common::Utils {

const std::array<int, 256> AltPerlin::permutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Doubling saves a wrap on each nested lookup: the largest index is a table value of 255 plus
// inc(255) = 256, which is 511, the last slot.
const std::array<int, 512> AltPerlin::p = [] {
    std::array<int, 512> doubled{};
    for (size_t i = 0; i < doubled.size(); ++i) {
        doubled[i] = permutation[i % 256];
    }
    return doubled;
}();

AltPerlin::AltPerlin(int repeat) : repeat(repeat) {}

float AltPerlin::perlin(float x, float y, float z) const {
    if (repeat > 0) {
        // Folds the point into one period: with repeat 4, 5.5 becomes 1.5. fmod keeps the sign, so
        // -5.5 becomes -1.5.
        auto period = static_cast<float>(repeat);
        x = std::fmod(x, period);
        y = std::fmod(y, period);
        z = std::fmod(z, period);
    }
    // Truncation, not floor: negative coordinates give negative fractions.
    int xi = static_cast<int>(x) & 255;
    // The mask repeats the lattice every 256 cells and keeps the index non-negative: -1 & 255 is
    // 255.
    int yi = static_cast<int>(y) & 255;
    int zi = static_cast<int>(z) & 255;
    float xf = x - std::trunc(x);
    float yf = y - std::trunc(y);
    float zf = z - std::trunc(z);
    float u = fade(xf);
    float v = fade(yf);
    float w = fade(zf);

    // The three letters stand for x, y and z: a is the cell's own coordinate, b the next one
    // through inc. So aba is the corner one step along y.
    int aaa = p[p[p[xi] + yi] + zi];
    int aba = p[p[p[xi] + inc(yi)] + zi];
    int aab = p[p[p[xi] + yi] + inc(zi)];
    int abb = p[p[p[xi] + inc(yi)] + inc(zi)];
    int baa = p[p[p[inc(xi)] + yi] + zi];
    int bba = p[p[p[inc(xi)] + inc(yi)] + zi];
    int bab = p[p[p[inc(xi)] + yi] + inc(zi)];
    int bbb = p[p[p[inc(xi)] + inc(yi)] + inc(zi)];

    // Blends along x, then y, first on the near z face and then on the far one. Each corner's
    // gradient gets the offset from that corner, hence the -1 on axes marked b.
    float x1 = lerp(grad(aaa, xf, yf, zf), grad(baa, xf - 1, yf, zf), u);
    float x2 = lerp(grad(aba, xf, yf - 1, zf), grad(bba, xf - 1, yf - 1, zf), u);
    float y1 = lerp(x1, x2, v);
    x1 = lerp(grad(aab, xf, yf, zf - 1), grad(bab, xf - 1, yf, zf - 1), u);
    x2 = lerp(grad(abb, xf, yf - 1, zf - 1), grad(bbb, xf - 1, yf - 1, zf - 1), u);
    float y2 = lerp(x1, x2, v);
    // Shifts the signed noise to start from 0. At a lattice point all fractions are 0, the blend
    // is 0 and the result is 0.5.
    return (lerp(y1, y2, w) + 1) / 2;
}

float AltPerlin::OctavePerlin(float x, float y, float z, int octaves, float persistence) const {
    float total = 0;
    float frequency = 1;
    float amplitude = 1;
    float maxValue = 0;
    for (int i = 0; i < octaves; ++i) {
        total += perlin(x * frequency, y * frequency, z * frequency) * amplitude;
        maxValue += amplitude;
        amplitude *= persistence;
        frequency *= 2;
    }
    // Dividing by the summed amplitudes keeps the range of a single layer: 3 octaves at
    // persistence 0.5 divide by 1 + 0.5 + 0.25 = 1.75.
    return total / maxValue;
}

// Slope and curvature are 0 at t = 0 and t = 1, which hides the seams between cells; fade(0.5) is
// 0.5.
float AltPerlin::fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float AltPerlin::grad(int hash, float x, float y, float z) {
    // The low four bits pick two axes and their signs: 0 gives x + y, 13 gives -y + z.
    int h = hash & 15;
    float a = (h & 8) != 0 ? y : x;
    float b = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) != 0 ? -a : a) + ((h & 2) != 0 ? -b : b);
}

float AltPerlin::lerp(float a, float b, float t) {
    return a + t * (b - a);
}

// With repeat 4, inc(3) is 0, so the last cell shares its far corners with the first.
int AltPerlin::inc(int num) const {
    ++num;
    if (repeat > 0) {
        num %= repeat;
    }
    return num;
}

} // namespace Common::Utils
