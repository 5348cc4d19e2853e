/*
 * Tests weighted index drawing and a random range. Draws come from the runtime's random source, so
 * each test creates a TestRuntime first, and proportions are checked with a tolerance.
 */
#include "utilities/random/RandomWeights.h"

#include "tests/support/TestRuntime.h"
#include "utilities/random/MinMax.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using Engine::LogLevel;

TEST(RandomWeightsTest, DrawsIndicesInProportionToTheirWeights) {
    Testing::TestRuntime test;
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        int index = RandomWeights::GetWeightedRandom({1, 0, 3});
        ASSERT_TRUE(index == 0 || index == 2) << "a weight of 0 is never drawn, got " << index;
        ++counts[static_cast<size_t>(index)];
    }
    // The weights add up to 4, so 4000 draws should give about 1000 and 3000. The standard
    // deviation is about 27, which puts 120 beyond four of them.
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[2], 3000, 120);
}

// With a total of 0 no index is chosen and the result equals the number of weights, which is not a
// valid index; callers have to check for it.
TEST(RandomWeightsTest, NoIndexBelowTheTotalGivesOnePastTheLast) {
    Testing::TestRuntime test;
    EXPECT_EQ(RandomWeights::GetWeightedRandom({0, 0}), 2);
    EXPECT_EQ(RandomWeights::GetWeightedRandom({}), 0);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(RandomWeights::GetWeightedRandom({1}), 0);
    }
}

TEST(RandomWeightsTest, SelfTestLogsTheShareOfEachDrawnIndex) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    RandomWeights::Test();
    std::vector<std::string> lines = log.Texts(LogLevel::Error);
    ASSERT_EQ(lines.size(), 4u);
    std::set<int> indices;
    double total = 0;
    for (const std::string& text : lines) {
        // "<index> was <percent>%", the percent in plain decimal form.
        ASSERT_EQ(text.substr(1, 5), " was ") << text;
        ASSERT_EQ(text.back(), '%') << text;
        // For "2 was 30.1%" the length is 11, so 11 - 7 = 4 characters from position 6 give
        // "30.1".
        std::string number = text.substr(6, text.size() - 7);
        ASSERT_EQ(number.find_first_not_of("0123456789."), std::string::npos) << text;
        int index = text[0] - '0';
        double percent = std::stod(number);
        indices.insert(index);
        total += percent;
        // Expected shares are 10, 20, 30 and 40 percent for indices 0 to 3.
        EXPECT_NEAR(percent, 10.0 * (index + 1), 2.5) << text;
    }
    EXPECT_EQ(indices.size(), 4u);
    EXPECT_NEAR(total, 100, 1e-3);
}

TEST(MinMaxTest, GetRandomOrdersTheBoundsAndDrawsBetweenThem) {
    Testing::TestRuntime test;
    Common::Utils::MinMax range{5, 2};
    for (int i = 0; i < 200; ++i) {
        float value = range.GetRandom();
        ASSERT_GE(value, 2.0f);
        ASSERT_LE(value, 5.0f);
    }
    // GetRandom swaps reversed bounds in the object itself, so the range stays ordered after the
    // call.
    EXPECT_EQ(range.min, 2);
    EXPECT_EQ(range.max, 5);
}

} // namespace
