/*
 * Sends a pickup from a start element to a target element on the canvas and samples its height at
 * chosen moments of the two-second flight. Elements are placed by world position, and the starts
 * sit at zero, so the expected height is simply the eased fraction times the target's height. One
 * test follows a flight to its end and clean-up, the other compares game time with real time under
 * a zero time scale.
 */
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "tests/ui/widgets/WidgetsScene.h"
#include "ui/widgets/PickupJumpingToYourPocketUI.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;

class PickupFlightTest : public WidgetsTesting::WidgetsTest {
protected:
    Engine::GameObject* Element(const char* name, Vector3 position) {
        auto* object = Engine::CreateUIObject(name, canvas);
        object->transform().SetPosition(position);
        return object;
    }
};

TEST_F(PickupFlightTest, SpeedsUpTowardsTheTargetAndLandsOnItAtTwoSeconds) {
    Engine::GameObject* start = Element("Start", Vector3(0, 0, 0));
    Engine::GameObject* target = Element("Target", Vector3(160, 320, 0));
    Engine::GameObject* pickup = Engine::CreateUIObject("Pickup");
    pickup->transform().SetLocalScale(Vector3(3, 3, 3));
    int finished = 0;
    // Refs read null once their object is destroyed, which the raw pointers cannot tell, so the
    // clean-up checks go through them.
    Engine::Ref<Engine::GameObject> startRef = start, pickupRef = pickup;
    PickupJumpingToYourPocketUI::SpawnPickupUIToUI(
        start, target, *canvas->GetComponent<Engine::Canvas>(), pickup, [&] { ++finished; }, false, true);
    EXPECT_EQ(pickup->parent(), canvas);
    EXPECT_EQ(pickup->GetSiblingIndex(), canvas->childCount() - 1) << "drawn on top";
    EXPECT_EQ(pickup->transform().localScale(), Vector3::one());
    EXPECT_EQ(pickup->transform().position(), Vector3(0, 0, 0));

    // InQuart: a quarter of the way at half the time is 1/16 of the distance.
    test.Frames(4, 0.25);
    EXPECT_NEAR(pickup->transform().position().y, 320.0f / 16, 1e-3f);
    // A moving target is followed.
    target->transform().SetPosition(Vector3(160, 400, 0));
    test.Frames(2, 0.25);
    // At 1.5 s the fraction is 0.75^4, about 0.316, so y is about 126.6. It is taken over the
    // whole way from the start to the target's present place, not added to the height already
    // reached.
    EXPECT_NEAR(pickup->transform().position().y, 400 * std::pow(0.75f, 4.0f), 1e-2f);
    test.Frame(0.25);
    EXPECT_EQ(finished, 0);
    test.Frame(0.25);
    EXPECT_EQ(finished, 1) << "in the frame in which the flight ends";
    EXPECT_EQ(pickupRef.Get(), nullptr);
    EXPECT_EQ(startRef.Get(), nullptr) << "asked to remove the start too";
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(PickupFlightTest, WithTheGamePausedOnlyARealTimeFlightMoves) {
    struct Case {
        bool unscaled;
        float y;
    };
    // One second of real time is half the flight, so the real-time pickup reaches 320/16 = 20
    // while the game-time one stays at 0. The empty callback shows that a flight can be started
    // without one.
    for (const Case& c : {Case{false, 0}, Case{true, 320.0f / 16}}) {
        Engine::GameObject* start = Element("Start", Vector3(0, 0, 0));
        Engine::GameObject* pickup = Engine::CreateUIObject("Pickup");
        PickupJumpingToYourPocketUI::SpawnPickupUIToUI(start, Element("Target", Vector3(0, 320, 0)),
                                                       *canvas->GetComponent<Engine::Canvas>(), pickup, {},
                                                       c.unscaled, false);
        Engine::Time::SetTimeScale(0);
        test.Frames(4, 0.25);
        Engine::Time::SetTimeScale(1);
        EXPECT_NEAR(pickup->transform().position().y, c.y, 1e-3f) << (c.unscaled ? "real time" : "game time");
    }
}

} // namespace
