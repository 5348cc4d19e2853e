/*
 * Checks a coroutine wait that follows real time and two endless generators that pick items from a
 * list. The wait is driven by frames through a component's routine, while the generators are
 * simply pulled with Next.
 */
#include "utilities/routines/Enumerators.h"

#include "engine/object/GameObject.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Utils::Enumerators;

class RealWaiter : public Engine::Component {
public:
    bool finished = false;
    // The flag is set only when the routine resumes, so it tells whether the wait is over.
    Engine::Routine Wait(float delay) {
        co_await Enumerators::WaitForRealSeconds(delay);
        finished = true;
    }
};

TEST(EnumeratorsTest, WaitForRealSecondsCountsRealTimeEvenWhenGameTimeIsStopped) {
    Testing::TestRuntime test;
    Engine::Time::SetTimeScale(0);
    auto* waiter = Engine::GameObject::Create("Waiter")->AddComponent<RealWaiter>();
    waiter->StartRoutine(waiter->Wait(0.5f));
    // Three frames make 0.375 seconds, short of 0.5, and the fourth reaches it. These fractions
    // are exact in binary, so no rounding blurs the limit.
    test.Frames(3, 0.125);
    EXPECT_FALSE(waiter->finished);
    test.Frame(0.125);
    EXPECT_TRUE(waiter->finished);

    for (float delay : {0.0f, -1.0f}) {
        auto* instant = Engine::GameObject::Create("Instant")->AddComponent<RealWaiter>();
        instant->StartRoutine(instant->Wait(delay));
        // No frame has run, so a delay of zero or less must finish within StartRoutine itself.
        EXPECT_TRUE(instant->finished) << delay;
    }
}

TEST(EnumeratorsTest, LoopCyclesInOrderAndTakesInItemsAddedMeanwhile) {
    std::vector<std::string> list = {"a", "b", "c"};
    auto loop = Enumerators::Loop(list);
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        seen += loop.Next();
    }
    EXPECT_EQ(seen, "abcab");
    // The loop stands before "c" and must go on to "d" before it wraps. Growing the vector may
    // move its storage, so the loop cannot rely on old iterators.
    list.push_back("d");
    seen.clear();
    for (int i = 0; i < 4; ++i) {
        seen += loop.Next();
    }
    EXPECT_EQ(seen, "cdab");

    std::vector<int> empty;
    auto nothing = Enumerators::Loop(empty);
    // Creating a loop over an empty list is accepted; the fault appears when the first item is
    // asked for.
    EXPECT_THROW(nothing.Next(), std::out_of_range);
}

TEST(EnumeratorsTest, RandomButNotPreviousNeverRepeatsAnIndexAndSkipsTheFirstAtStart) {
    Testing::TestRuntime test;
    Engine::Random::InitState(3);
    std::vector<char> two = {'x', 'y'};
    auto alternating = Enumerators::RandomButNotPrevious(two);
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        seen += alternating.Next();
    }
    // The first index counts as the previous one at the start, so with two items each pick is
    // forced and the seed has no influence.
    EXPECT_EQ(seen, "yxyxyx");

    std::vector<int> many = {0, 1, 2, 3};
    for (int run = 0; run < 20; ++run) {
        auto random = Enumerators::RandomButNotPrevious(many);
        int previous = random.Next();
        EXPECT_NE(previous, 0);
        for (int i = 0; i < 20; ++i) {
            int next = random.Next();
            EXPECT_NE(next, previous);
            previous = next;
        }
    }

    std::vector<int> one = {7};
    auto single = Enumerators::RandomButNotPrevious(one);
    EXPECT_EQ(single.Next(), 7);
    // With one item there is nothing else to choose, so repeating it is allowed.
    EXPECT_EQ(single.Next(), 7);
}

} // namespace
