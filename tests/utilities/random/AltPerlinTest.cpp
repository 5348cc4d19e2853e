/*
 * Checks a Perlin noise generator against fixed reference values and against properties that hold
 * for any correct result. The permutation tables come first, since every noise value depends on
 * them, followed by single values, lattice points, tiling, octaves and the output range.
 */
#include "utilities/random/AltPerlin.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Common::Utils::AltPerlin;

TEST(AltPerlinTest, UsesTheReferencePermutationTwice) {
    // Sorts a copy; finding 0 to 255 in order proves that each value occurs exactly once.
    std::array<int, 256> sorted = AltPerlin::permutation;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(sorted[static_cast<size_t>(i)], i);
    }
    EXPECT_EQ((std::array{AltPerlin::permutation[0], AltPerlin::permutation[1], AltPerlin::permutation[255]}),
              (std::array{151, 160, 180}));
    // The second half repeats the first, so p[256] equals p[0] and an index up to 511 needs no
    // wrapping.
    for (size_t i = 0; i < 512; ++i) {
        ASSERT_EQ(AltPerlin::p[i], AltPerlin::permutation[i % 256]);
    }
}

TEST(AltPerlinTest, MatchesValuesWorkedOutFromTheReferenceFormulas) {
    struct Case {
        float x, y, z;
        int repeat;
        double expected;
    };
    // The points include negative coordinates, the cell at 255 where the table index wraps, and a
    // repeat of 4.
    for (const Case& c :
         {Case{0.5f, 0.5f, 0.5f, 0, 0.375}, Case{1.25f, 2.5f, 3.75f, 0, 0.4808182716369629},
          Case{-0.3f, 4.2f, 7.9f, 0, 0.9251693838114816},
          Case{255.5f, 255.25f, 255.75f, 0, 0.22278165817260742}, Case{5.5f, 1.5f, -2.25f, 4, 0.28125},
          Case{3.5f, 3.25f, 3.75f, 4, 0.6404695510864258}}) {
        EXPECT_NEAR(AltPerlin(c.repeat).perlin(c.x, c.y, c.z), c.expected, 2e-6)
            << c.x << ", " << c.y << ", " << c.z << " repeat " << c.repeat;
    }
}

// At whole coordinates the distance to the deciding corner is zero, so its gradient adds 0, and
// mapping -1..1 to 0..1 gives exactly 0.5.
TEST(AltPerlinTest, LatticePointsGiveOneHalf) {
    for (int repeat : {0, 4}) {
        AltPerlin noise(repeat);
        for (auto [x, y, z] : {std::array{0.0f, 0.0f, 0.0f}, {3, 7, 1}, {-2, 5, 9}, {255, 256, 1000}}) {
            EXPECT_EQ(noise.perlin(x, y, z), 0.5f) << x << ", " << y << ", " << z;
        }
    }
}

// The coordinates are multiples of 1/8, so adding 4 or 8 is exact in float and the results can be
// compared for equality.
TEST(AltPerlinTest, RepeatTilesTheNoise) {
    AltPerlin tiled(4);
    AltPerlin plain(0);
    bool plainDiffers = false;
    for (auto [x, y, z] : {std::array{0.25f, 1.5f, 2.75f}, {1.125f, 0.5f, 3.25f}, {2.5f, 2.5f, 0.75f}}) {
        EXPECT_EQ(tiled.perlin(x, y, z), tiled.perlin(x + 4, y, z));
        EXPECT_EQ(tiled.perlin(x, y, z), tiled.perlin(x, y + 8, z + 4));
        plainDiffers = plainDiffers || plain.perlin(x, y, z) != plain.perlin(x + 4, y, z);
    }
    EXPECT_TRUE(plainDiffers);
}

TEST(AltPerlinTest, OctavesAreTheAmplitudeWeightedMean) {
    AltPerlin noise(0);
    EXPECT_EQ(noise.OctavePerlin(1.3f, 2.7f, 0.4f, 1, 0.5f), noise.perlin(1.3f, 2.7f, 0.4f));
    // Amplitudes are 1, 0.5 and 0.25, so the sum is divided by 1.75.
    EXPECT_NEAR(noise.OctavePerlin(1.3f, 2.7f, 0.4f, 3, 0.5f), 0.7059730489210441, 2e-6);
    // Zero octaves divide 0 by 0, which gives NaN rather than an error.
    EXPECT_TRUE(std::isnan(noise.OctavePerlin(1.3f, 2.7f, 0.4f, 0, 0.5f)));
}

TEST(AltPerlinTest, StaysWithinZeroAndOneForNonNegativeInput) {
    AltPerlin noise(0);
    // x reaches 1999 * 0.137, about 273.9, and so passes the wrap at 256.
    for (int i = 0; i < 2000; ++i) {
        float x = static_cast<float>(i) * 0.137f, y = static_cast<float>(i % 37) * 0.29f,
              z = static_cast<float>(i % 11) * 0.53f;
        float value = noise.perlin(x, y, z);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

} // namespace
