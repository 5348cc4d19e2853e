#include "engine/random/Random.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <vector>

using Engine::Random;

namespace {

std::vector<float> Draws(int count = 16) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::value());
        values.push_back(static_cast<float>(Random::Range(0, 10)));
    }
    return values;
}

TEST(RandomTest, ASeedRepeatsTheSequence) {
    Testing::TestRuntime test;
    auto draw = [] {
        Random::InitState(1234);
        return Draws();
    };
    EXPECT_EQ(draw(), draw());
}

// Every source belongs to its runtime and follows the run's seed: a second runtime with the seed
// draws the same, another seed draws otherwise, and seeds handed out for generators of their own
// leave the shared sequence as it was.
TEST(RandomTest, TheRunsSeedDecidesEverySource) {
    auto run = [](uint64_t seed, bool takeSeeds) {
        Engine::RuntimeConfig config;
        config.seed = seed;
        Testing::TestRuntime test(config);
        EXPECT_EQ(test.runtime().seed(), seed);
        std::vector<uint64_t> seeds;
        if (takeSeeds) {
            seeds = {Random::NewSeed(), Random::NewSeed()};
        }
        return std::make_pair(Draws(), seeds);
    };
    const auto first = run(42, true);
    EXPECT_EQ(run(42, true), first);
    EXPECT_EQ(run(42, false).first, first.first);
    EXPECT_NE(run(43, true), first);
    EXPECT_NE(first.second[0], first.second[1]);

    // Without a seed the runtime picks one, and that one replays the run.
    Engine::RuntimeConfig unseeded;
    unseeded.persistentPreferences = false;
    uint64_t picked = 0;
    std::vector<float> drawn;
    {
        Engine::Runtime runtime(unseeded);
        picked = runtime.seed();
        drawn = Draws();
    }
    EXPECT_EQ(run(picked, false).first, drawn);
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    Testing::TestRuntime test;
    Random::InitState(7);
    bool sawLow = false;
    for (int i = 0; i < 20000; ++i) {
        float inclusive = Random::value();
        float exclusive = Random::valueExclusive();
        int whole = Random::Range(-2, 3);
        float ranged = Random::Range(5.0f, 6.0f);
        ASSERT_GE(inclusive, 0.0f);
        ASSERT_LE(inclusive, 1.0f);
        ASSERT_GE(exclusive, 0.0f);
        ASSERT_LT(exclusive, 1.0f);
        ASSERT_GE(whole, -2);
        ASSERT_LT(whole, 3);
        ASSERT_GE(ranged, 5.0f);
        ASSERT_LE(ranged, 6.0f);
        sawLow |= whole == -2;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
    EXPECT_NEAR(Engine::Quaternion::Dot(Random::rotation(), Random::rotation().normalized()), 0,
                1.0f + 1e-5f);
}

} // namespace
