/*
 * Checks when two callbacks count as equal and what follows for Signal: a listener connected twice
 * is heard once, and a newly bound equal callback removes it.
 */
#include "engine/callback/Callback.h"

#include "engine/callback/Signal.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Receiver {
    int hits = 0;
    void Hit(int n) { hits += n; }
    void Other(int n) { hits -= n; }
};

void FreeHit(int) {}

TEST(CallbackTest, EqualityIsByReceiverAndMemberFunction) {
    Receiver a, b;
    using C = Callback<void(int)>;
    EXPECT_EQ(C::Bind(&a, &Receiver::Hit), C::Bind(&a, &Receiver::Hit));
    EXPECT_NE(C::Bind(&a, &Receiver::Hit), C::Bind(&b, &Receiver::Hit));
    EXPECT_NE(C::Bind(&a, &Receiver::Hit), C::Bind(&a, &Receiver::Other));
    EXPECT_EQ(C::FromFunction(&FreeHit), C::FromFunction(&FreeHit));
    auto lambda = C::FromLambda([](int) {});
    auto copy = lambda;
    EXPECT_EQ(lambda, copy);
    // The same lambda text written twice gives two distinct closure types, so these differ, while
    // a copy stays equal.
    EXPECT_NE(lambda, C::FromLambda([](int) {}));
    EXPECT_EQ(C(), C());
    EXPECT_NE(C(), C::FromFunction(&FreeHit));
}

TEST(CallbackTest, SignalKeepsAListenerOnceAndRemovesItWithAFreshCallback) {
    Receiver a;
    Signal<int> signal;
    signal.Connect(Callback<void(int)>::Bind(&a, &Receiver::Hit));
    // Ignored as a duplicate: Raise(2) below adds 2 to hits, not 4.
    signal.Connect(Callback<void(int)>::Bind(&a, &Receiver::Hit));
    signal.Raise(2);
    EXPECT_EQ(a.hits, 2);
    signal.Disconnect(Callback<void(int)>::Bind(&a, &Receiver::Hit));
    signal.Raise(2);
    EXPECT_EQ(a.hits, 2);
}

} // namespace
