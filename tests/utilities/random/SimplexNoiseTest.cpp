/*
 * Compares a table-driven simplex noise with a slow direct sum over the surrounding lattice
 * points, in two, three and four dimensions. DirectNoise builds its own permutation from the same
 * seed and adds every contribution in reach, so the two share only the gradient tables and the
 * skew constants. Random points are fed to both and have to agree within a small tolerance. The
 * other tests cover seeding and the floor helper.
 */
#include "utilities/random/SimplexNoise.h"

#include "tests/support/TestRuntime.h"
#include "utilities/random/SimplexNoiseTables.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using Common::Utils::SimplexNoise;
namespace Tables = Common::Utils::SimplexNoiseTables;

// The noise summed directly over every lattice point near the input, in double precision, with
// the permutation made from the seed as the algorithm defines it: no lookup tables involved.
template <size_t D> class DirectNoise {
public:
    // Shuffles 0 to 255 with a generator driven by the seed. The steps have to match the noise
    // under test exactly, including the three advances before the first draw, or each lattice
    // point would get a different gradient.
    explicit DirectNoise(int64_t seed) {
        std::array<int, 256> source{};
        for (int i = 0; i < 256; ++i) {
            source[size_t(i)] = i;
        }
        // Multiplies as unsigned, where overflow wraps; the same overflow in a signed type would
        // be undefined.
        auto advance = [](int64_t s) {
            return int64_t(uint64_t(s) * 6364136223846793005ull + 1442695040888963407ull);
        };
        seed = advance(advance(advance(seed)));
        // Draws one of the i + 1 values left, then moves the last of them into the gap, so no
        // value is used twice.
        for (int i = 255; i >= 0; --i) {
            seed = advance(seed);
            int r = int(int64_t(uint64_t(seed) + 31u) % (i + 1));
            // The remainder takes the sign of the seed: with i = 9, a remainder of -3 becomes 7.
            if (r < 0) {
                r += i + 1;
            }
            perm_[size_t(i)] = source[size_t(r)];
            source[size_t(r)] = source[size_t(i)];
        }
    }

    double Evaluate(const std::array<double, D>& point) const {
        const double squish = D == 2   ? SimplexNoise::SQUISH_2D
                              : D == 3 ? SimplexNoise::SQUISH_3D
                                       : SimplexNoise::SQUISH_4D;
        const double stretch = D == 2   ? SimplexNoise::STRETCH_2D
                               : D == 3 ? SimplexNoise::STRETCH_3D
                                        : SimplexNoise::STRETCH_4D;
        double sum = 0;
        for (double c : point) {
            sum += c;
        }
        std::array<int, D> origin{};
        for (size_t i = 0; i < D; ++i) {
            // Stretching maps the point to lattice coordinates, where floor gives the base corner
            // of its cell.
            origin[i] = int(std::floor(point[i] + sum * stretch));
        }
        double value = 0;
        std::array<int, D> offset;
        // Offsets run from -2 to 3 on each axis, which is 6^D points: 36, 216 or 1296.
        offset.fill(-2);
        while (true) {
            std::array<int, D> lattice{};
            int latticeSum = 0;
            for (size_t i = 0; i < D; ++i) {
                lattice[i] = origin[i] + offset[i];
                latticeSum += lattice[i];
            }
            std::array<double, D> d{};
            double attenuation = 2;
            for (size_t i = 0; i < D; ++i) {
                // Squishing maps the lattice point back to input space, so d is the plain distance
                // vector.
                d[i] = point[i] - (lattice[i] + latticeSum * squish);
                attenuation -= d[i] * d[i];
            }
            // A point contributes only while its squared distance is below 2. The fourth power
            // lets it fade out smoothly at that border.
            if (attenuation > 0) {
                value += attenuation * attenuation * attenuation * attenuation * Gradient(lattice, d);
            }
            size_t axis = 0;
            // Counts like an odometer: an axis that passes 3 goes back to -2 and carries into the
            // next. When the last axis carries too, all offsets have been visited.
            while (axis < D && ++offset[axis] > 3) {
                offset[axis++] = -2;
            }
            if (axis == D) {
                break;
            }
        }
        return value * (D == 2 ? 1.0 / 47 : D == 3 ? 1.0 / 103 : 1.0 / 30);
    }

private:
    double Gradient(const std::array<int, D>& lattice, const std::array<double, D>& d) const {
        // The mask also wraps negative coordinates: -1 & 255 is 255.
        int hashed = perm_[size_t(lattice[0] & 255)];
        for (size_t i = 1; i < D; ++i) {
            hashed = perm_[size_t((hashed + lattice[i]) & 255)];
        }
        const float* gradient = nullptr;
        if constexpr (D == 2) {
            // Gradients lie flat in the tables, so the index has to be a multiple of D. The mask
            // 0x0E gives even starts from 0 to 14, the 3D case 24 starts three apart, and 0xFC
            // multiples of 4 up to 252.
            gradient = &Tables::gradients2D[size_t(hashed & 0x0E)];
        } else if constexpr (D == 3) {
            gradient = &Tables::gradients3D[size_t((hashed % 24) * 3)];
        } else {
            gradient = &Tables::gradients4D[size_t(hashed & 0xFC)];
        }
        double dot = 0;
        for (size_t i = 0; i < D; ++i) {
            dot += gradient[i] * d[i];
        }
        return dot;
    }

    std::array<int, 256> perm_{};
};

// Picks the overload by dimension, so that the comparison below is written once.
template <size_t D> float Evaluate(const SimplexNoise& noise, const std::array<float, D>& p) {
    if constexpr (D == 2) {
        return noise.Evaluate(p[0], p[1]);
    } else if constexpr (D == 3) {
        return noise.Evaluate(p[0], p[1], p[2]);
    } else {
        return noise.Evaluate(p[0], p[1], p[2], p[3]);
    }
}

// Random points, some of them on or next to lattice planes and cell borders.
template <size_t D> void ExpectSameAsDirectSum(int64_t seed) {
    SimplexNoise noise(seed);
    DirectNoise<D> direct(seed);
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::uniform_real_distribution<float> coordinate(-40.0f, 40.0f);
    double largest = 0;
    for (int i = 0; i < 3000; ++i) {
        std::array<float, D> p{};
        for (float& c : p) {
            c = coordinate(random);
            // Every third point is snapped to quarters, for example 1.13 to 1.25, because cell
            // borders are where choosing the wrong lattice points would show.
            if (i % 3 == 0) {
                c = std::round(c * 4) / 4;
            }
        }
        std::array<double, D> exact{};
        // Widening float to double is exact, so both sides evaluate the same point.
        for (size_t k = 0; k < D; ++k) {
            exact[k] = p[k];
        }
        double expected = direct.Evaluate(exact);
        largest = std::max(largest, std::abs(expected));
        ASSERT_NEAR(Evaluate<D>(noise, p), expected, 2e-5) << "dimension " << D << ", point " << i;
    }
    // Without this bound, two results that were zero everywhere would also agree.
    EXPECT_GT(largest, 0.3) << "the noise has some amplitude";
    EXPECT_LT(largest, 1.2);
}

TEST(SimplexNoiseTest, EqualsTheSumOverAllNearbyLatticePoints) {
    // The negative seed reaches the branch that corrects negative remainders.
    for (int64_t seed : {int64_t{0}, int64_t{42}, int64_t{-987654321012345}}) {
        ExpectSameAsDirectSum<2>(seed);
        ExpectSameAsDirectSum<3>(seed);
        ExpectSameAsDirectSum<4>(seed);
    }
}

TEST(SimplexNoiseTest, SameSeedSameNoiseOtherSeedOtherNoise) {
    SimplexNoise a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        float x = static_cast<float>(i) * 0.37f, y = static_cast<float>(i) * -0.21f;
        ASSERT_EQ(a.Evaluate(x, y), b.Evaluate(x, y));
        ASSERT_EQ(a.Evaluate(x, y, 0.5f), b.Evaluate(x, y, 0.5f));
        ASSERT_EQ(a.Evaluate(x, y, 0.5f, -1.5f), b.Evaluate(x, y, 0.5f, -1.5f));
        // One differing point is enough, since different seeds may still agree at some points.
        differs = differs || a.Evaluate(x, y, 0.5f) != c.Evaluate(x, y, 0.5f);
    }
    EXPECT_TRUE(differs);
}

TEST(SimplexNoiseTest, DefaultSeedComesFromTheClock) {
    Testing::TestRuntime test;
    // No frame passes between these two, so they read the same time and get the same seed; a step
    // of one millisecond is enough to change it.
    SimplexNoise first, sameMoment;
    test.Frame(0.001);
    SimplexNoise later;
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        float x = static_cast<float>(i) * 0.73f, y = static_cast<float>(i) * 0.19f;
        ASSERT_EQ(first.Evaluate(x, y), sameMoment.Evaluate(x, y));
        differs = differs || first.Evaluate(x, y) != later.Evaluate(x, y);
    }
    EXPECT_TRUE(differs);
}

// A plain cast truncates towards zero and would give -2 for -2.5 and 0 for -0.0001. Whole negative
// numbers such as -2.0 must not be lowered further.
TEST(SimplexNoiseTest, FastFloorRoundsTowardsMinusInfinity) {
    struct Case {
        float x;
        int floor;
    };
    for (const Case& c :
         {Case{2.5f, 2}, Case{2.0f, 2}, Case{-2.0f, -2}, Case{-2.5f, -3}, Case{-0.0001f, -1}, Case{0, 0}}) {
        EXPECT_EQ(SimplexNoise::FastFloor(c.x), c.floor) << c.x;
    }
}

} // namespace
