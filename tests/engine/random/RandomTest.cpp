#include "engine/random/Random.h"

#include <gtest/gtest.h>
#include <vector>

using Engine::Random;

namespace {

TEST(RandomTest, ASeedRepeatsTheSequence) {
    auto draw = [] {
        Random::InitState(1234);
        std::vector<float> values;
        for (int i = 0; i < 16; ++i) {
            values.push_back(Random::value());
            values.push_back(static_cast<float>(Random::Range(0, 10)));
        }
        return values;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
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
