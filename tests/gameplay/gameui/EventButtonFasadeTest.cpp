/*
 * Checks how a fasade turns touches on a button into two events: PressedEvent once for a press
 * and, on a hold button, PressingEvent as the hold goes on. The fixture counts the raises through
 * callbacks, Build makes a scene around the fixture's events and Hold plays one touch from start
 * to lift. A test that loops over cases calls Restart before Build, so that each case starts with
 * its own runtime and with counts of 0.
 */
#include "gameplay/gameui/EventButtonFasade.h"

#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "gameplay/gameui/SimpleRepeatButton.h"
#include "tests/gameplay/gameui/HoldControlsScene.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using GameUITesting::input;

namespace {

constexpr double Frame = 0.125; // exact in binary, so intervals end on frame boundaries

class EventButtonFasadeTest : public ::testing::Test {
protected:
    EventButtonFasadeTest() {
        pressedEvent->OnEvent.Add(Count(presses));
        pressingEvent->OnEvent.Add(Count(repeats));
    }
    // A new runtime with the counts back at 0, for the next case of a table.
    void Restart() {
        // The events and their counting callbacks belong to the fixture and outlive the runtime,
        // so they are not added again here; a second Add would count each raise twice. The fasade
        // pointer is stale until Build sets it.
        test.reset();
        test.emplace();
        presses = repeats = 0;
    }
    // A fasade on a hold button (or, with useUIButton, on a plain button) at the canvas' corner.
    void Build(std::optional<float> repeatTime, bool useUIButton = false) {
        GameUITesting::BuildHoldScene([&](Engine::GameObject* canvas) {
            auto* object = GameUITesting::ImageBox("Button", canvas, 0, 0, 100, 100);
            fasade = Engine::GameObject::Create("Fasade")->AddComponent<EventButtonFasade>();
            if (useUIButton) {
                fasade->UIButton = object->AddComponent<Engine::Button>();
            } else {
                fasade->RepeatButton = object->AddComponent<Common::GameUI::SimpleRepeatButton>();
            }
            fasade->PressedEvent = pressedEvent;
            fasade->PressingEvent = pressingEvent;
            // Without a value RepeatTime stays as the component made it, which is the case that
            // repeats on every frame.
            if (repeatTime) {
                fasade->RepeatTime = std::make_shared<FloatValue>(*repeatTime);
            }
        });
        test->Frame(Frame);
    }
    // Holds a finger on the button for `frames` frames, then lifts it and lets a second pass.
    void Hold(int frames) {
        int finger = input().BeginTouch({50, 50});
        test->Frames(frames, Frame);
        input().EndTouch(finger, {50, 50});
        // Eight frames of 0.125 s make the second. A repeat that went on after the lift would show
        // up in the count.
        test->Frames(8, Frame);
    }
    // The callback keeps a reference to the counter, so the counter must live as long as the event
    // can be raised.
    static CallbackList<const UEM::EventObjectPtr&>::Callback Count(int& counter) {
        return CallbackList<const UEM::EventObjectPtr&>::Callback::FromLambda(
            [&counter](const UEM::EventObjectPtr&) { ++counter; });
    }

    std::optional<Testing::TestRuntime> test{std::in_place};
    std::shared_ptr<EventPropagator> pressedEvent = std::make_shared<EventPropagator>("pressed");
    std::shared_ptr<EventPropagator> pressingEvent = std::make_shared<EventPropagator>("pressing");
    EventButtonFasade* fasade = nullptr;
    int presses = 0;
    int repeats = 0;
};

TEST_F(EventButtonFasadeTest, AHeldButtonRepeatsOncePerIntervalAfterTheFirstInterval) {
    struct Case {
        const char* name;
        std::optional<float> repeatTime;
        int heldFrames;
        int expectedRepeats;
    };
    // An interval of 0.5 s is 4 frames. Holding for 10 frames completes two intervals, 3 frames
    // complete none, and with no interval 5 frames give 4 repeats because the first one only
    // presses.
    for (const Case& c :
         {Case{"two and a half intervals", 0.5f, 10, 2}, Case{"a tap shorter than one", 0.5f, 3, 0},
          Case{"no interval: every frame", std::nullopt, 5, 4}}) {
        SCOPED_TRACE(c.name);
        Restart();
        Build(c.repeatTime);
        Hold(c.heldFrames);
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(repeats, c.expectedRepeats);
    }
}

TEST_F(EventButtonFasadeTest, APlainButtonRaisesThePressOnEachClickAndNeverRepeats) {
    Build(0.5f, true);
    Hold(10);
    Hold(1);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(repeats, 0);
}

TEST_F(EventButtonFasadeTest, ARemovedFasadeNoLongerListens) {
    for (bool useUIButton : {false, true}) {
        SCOPED_TRACE(useUIButton ? "plain button" : "hold button");
        Restart();
        Build(0.5f, useUIButton);
        Engine::Destroy(fasade->gameObject());
        test->Frame(Frame);
        Hold(10);
        // Raising the event by hand shows that the counter still listens, so a total of 1 means
        // that the hold itself raised nothing.
        pressedEvent->RaiseEvent();
        test->Frames(8, Frame);
        EXPECT_EQ(presses, 1); // only the raise above
        EXPECT_EQ(repeats, 0);
    }
}

} // namespace
