/*
 * Checks that raising the retry event puts a float and an int value back to what they held when
 * the controller was activated, without notifying the float's listeners. The fixture wires the
 * controller on an inactive object and then activates it, so a test starts from a snapshot of 4.0
 * and 3. Deactivating the holder drops the subscription, and activating it again takes a new
 * snapshot.
 */
#include "core/events/retry/RetryController.h"

#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/IntValue.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class RetryControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        holder = Engine::GameObject::Create("Retry");
        // Kept inactive while it is wired, because activation takes the snapshot and subscribes to
        // the event.
        holder->SetActive(false);
        controller = holder->AddComponent<RetryController>();
        controller->RetryEvent = retry;
        // The speed is listed twice; the event asset and the empty entry cannot be reset.
        controller->_Resetables = {speed, nullptr, retry, lives, speed};
        speed->OnValueChange.Add(Engine::Callback<void(float, ValuePrimitive<float>&)>::FromLambda(
            [this](float, ValuePrimitive<float>&) { ++speedChanges; }));
        holder->SetActive(true);
    }
    void Change(float newSpeed, int newLives) {
        speed->SetValue(newSpeed);
        lives->SetValue(newLives);
    }
    void ExpectValues(float expectedSpeed, int expectedLives) const {
        EXPECT_FLOAT_EQ(speed->Value(), expectedSpeed);
        EXPECT_EQ(lives->Value(), expectedLives);
    }

    Testing::TestRuntime test;
    std::shared_ptr<FloatValue> speed = std::make_shared<FloatValue>(4.0f, "Speed");
    std::shared_ptr<IntValue> lives = std::make_shared<IntValue>(3, "Lives");
    std::shared_ptr<EventPropagator> retry = std::make_shared<EventPropagator>("Retry");
    Engine::GameObject* holder = nullptr;
    RetryController* controller = nullptr;
    int speedChanges = 0;
};

TEST_F(RetryControllerTest, EveryRetryPutsBackTheActivationValuesSilently) {
    // Five entries were given; without the event asset and the null, speed, lives and the second
    // speed remain.
    ASSERT_EQ(controller->Resetables.size(), 3u);
    EXPECT_EQ(retry->OnEvent.Count(), 1u);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The rounds set 9.5/0, 10.5/1 and 11.5/2, none equal to 4/3, so a skipped reset would
        // show.
        Change(9.5f + static_cast<float>(round), round);
        // Read after Change, so that its own notifications are not blamed on the retry.
        const int changesBefore = speedChanges;
        retry->RaiseEvent();
        ExpectValues(4.0f, 3);
        EXPECT_EQ(speedChanges, changesBefore);
    }
}

TEST_F(RetryControllerTest, RetriesWhileInactiveChangeNothingAndReactivationTakesANewSnapshot) {
    Change(6.0f, 2);
    holder->SetActive(false);
    EXPECT_EQ(retry->OnEvent.Count(), 0u);
    retry->RaiseEvent();
    ExpectValues(6.0f, 2);

    // The values are 6 and 2 at this moment, so these replace 4 and 3 as the snapshot.
    holder->SetActive(true);
    EXPECT_EQ(retry->OnEvent.Count(), 1u);
    Change(1.0f, 0);
    retry->RaiseEvent();
    ExpectValues(6.0f, 2);
}

} // namespace
