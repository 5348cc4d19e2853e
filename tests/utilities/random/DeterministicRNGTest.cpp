#include "utilities/random/DeterministicRNG.h"

#include "tests/support/TestRuntime.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Common::Utils::DeterministicRNG;

// Draws `count` words, so that the next draw is word number `count` of the sequence.
void Skip(DeterministicRNG& rng, int count) {
    for (int i = 0; i < count; ++i) {
        rng.NextUInt32();
    }
}

TEST(DeterministicRNGTest, FollowsTheReferenceTwisterAcrossBlockRegenerations) {
    DeterministicRNG rng(5489);
    EXPECT_EQ(rng.NextUInt32(), 3499211612u);

    for (int seed : {5489, 0, 1, -1, 20261227}) {
        DeterministicRNG ours(seed);
        DeterministicRNG twin(seed);
        std::mt19937 reference(static_cast<uint32_t>(seed));
        for (int i = 0; i < 2000; ++i) {
            uint32_t word = ours.NextUInt32();
            ASSERT_EQ(word, reference()) << "seed " << seed << ", word " << i;
            ASSERT_EQ(word, twin.NextUInt32());
        }
    }
}

TEST(DeterministicRNGTest, FloatsAreTheWordRoundedToSinglePrecisionAndScaled) {
    struct Case {
        int seed;
        int skip;
        uint32_t word;
        float value;
        int next0to10;
    };
    // Words found in the reference sequence: the largest ones round up to 2^32, giving exactly 1.
    for (const Case& c :
         {Case{371965, 134, 0xFFFFFFE5u, 1.0f, 10}, Case{52706, 150, 0xFFFFFF3Du, 0x1.fffffep-1f, 9},
          Case{5489, 0, 3499211612u, 3499211612.0f * 0x1p-32f, 8}}) {
        DeterministicRNG words(c.seed), floats(c.seed), ints(c.seed);
        Skip(words, c.skip);
        Skip(floats, c.skip);
        Skip(ints, c.skip);
        EXPECT_EQ(words.NextUInt32(), c.word);
        EXPECT_EQ(floats.NextFloat(), c.value) << "seed " << c.seed;
        EXPECT_EQ(ints.Next(0, 10), c.next0to10) << "seed " << c.seed;
    }
}

TEST(DeterministicRNGTest, NextStaysInItsRangeAndAnEmptyRangeGivesItsBound) {
    DeterministicRNG rng(7);
    for (int i = 0; i < 5000; ++i) {
        int value = rng.Next(-10, -5);
        ASSERT_GE(value, -10);
        ASSERT_LT(value, -5);
        ASSERT_EQ(rng.Next(5, 5), 5);
    }
    // The full range's difference wraps to -1 as a 32-bit integer, and so does the sum: no overflow.
    DeterministicRNG wide(371965);
    Skip(wide, 134);
    EXPECT_EQ(wide.Next(INT32_MIN, INT32_MAX), INT32_MAX);
}

// Without a seed of its own it follows the run's seed, so a replayed run draws the same words.
TEST(DeterministicRNGTest, UnseededGeneratorsFollowTheRunsSeed) {
    auto words = [](uint64_t runSeed) {
        Engine::RuntimeConfig config;
        config.seed = runSeed;
        Testing::TestRuntime test(config);
        DeterministicRNG first, second;
        return std::vector<uint32_t>{first.NextUInt32(), first.NextUInt32(), second.NextUInt32()};
    };
    const auto run = words(7);
    EXPECT_EQ(words(7), run);
    EXPECT_NE(words(8), run);
    EXPECT_NE(run[0], run[2]); // two generators of one run differ
}

} // namespace
