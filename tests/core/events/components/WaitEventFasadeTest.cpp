/*
 * Checks a component that waits a set time, raises its event once and then removes itself from its
 * object. The tests step frames of 0.125 s by hand and count raises through a callback on the
 * event.
 */
#include "core/events/components/WaitEventFasade.h"

#include "core/events/values/EventPropagator.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class WaitEventFasadeTest : public ::testing::Test {
protected:
    WaitEventFasadeTest() {
        event->OnEvent.Add(CallbackList<const UEM::EventObjectPtr&>::Callback::FromLambda(
            [this](const UEM::EventObjectPtr&) { ++raises; }));
        object = Engine::GameObject::Create("Waiter");
        fasade = object->AddComponent<WaitEventFasade>();
        fasade->WaitEvent = event;
        fasade->_WaitTime = 0.3f;
    }

    Testing::TestRuntime test;
    std::shared_ptr<EventPropagator> event = std::make_shared<EventPropagator>("wait over");
    Engine::GameObject* object = nullptr;
    // A Ref and not a raw pointer, because it tests false once the component has been destroyed.
    Engine::Ref<WaitEventFasade> fasade;
    int raises = 0;
};

TEST_F(WaitEventFasadeTest, RaisesOnceWhenTheWaitHasPassedAndRemovesItself) {
    test.Frames(2, 0.125); // 0.05 s left
    EXPECT_EQ(raises, 0);
    test.Frame(0.125);
    EXPECT_EQ(raises, 1);
    EXPECT_FALSE(fasade);
    EXPECT_EQ(object->GetComponent<WaitEventFasade>(), nullptr);
    test.Frames(4, 0.125);
    EXPECT_EQ(raises, 1);
}

TEST_F(WaitEventFasadeTest, NeverFiresWhileGameTimeIsStopped) {
    Engine::Time::SetTimeScale(0);
    test.Frames(10, 0.125);
    EXPECT_EQ(raises, 0);
    Engine::Time::SetTimeScale(1);
    // The ten stopped frames counted for nothing: the full 0.3 s is still to go, and three frames
    // give 0.375 s.
    test.Frames(3, 0.125);
    EXPECT_EQ(raises, 1);
}

} // namespace
