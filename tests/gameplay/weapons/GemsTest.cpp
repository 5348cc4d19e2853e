/*
 * Follows a gem from the drop to the score display. A dropped gem waits, is kicked up and then
 * pulled to the player, where the collector marks it scored, adds its value and raises an event
 * that holds the values after the gem itself is gone. If the collector has a HUD set up, it also
 * sends a picture with the score text flying across the canvas, and the picture comes from a table
 * keyed by gem type and crystal type. Most tests drive a complete arena step by step, so the
 * expected moments are counted in steps of 0.02 s.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "tests/gameplay/weapons/CrystalArena.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "ui/widgets/PickupJumpingToYourPocketUI.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace GemsTests {

using CrystalTesting::Arena;
using CrystalTesting::Bus;
using Engine::Vector3;

// A gem dropped at `position` as the crystal-death system drops one: a red chip worth 12.5.
Gem* Drop(Arena& arena, Vector3 position) {
    Engine::GameObject* object =
        Engine::Instantiate(*arena.red.gem, position, Engine::Quaternion::identity());
    auto* gem = object->GetComponent<Gem>();
    // The values are filled in after instantiation but before any step, so the gem is complete
    // when its first frame runs. The pointer returned does not own the gem and must not be used
    // once the gem has been removed.
    gem->CrystalType = arena.content.red;
    gem->GemType = arena.content.chip;
    gem->ScoreValue = 12.5f;
    return gem;
}

float DegreesFromUp(const Vector3& v) {
    // The y of a unit vector is the cosine of its angle from straight up, so (0, 1, 0) gives 0 and
    // (1, 0, 0) gives 90. The clamp matters because rounding can push y just past 1, where acos
    // returns NaN. The factor turns radians into degrees.
    return std::acos(std::clamp(v.normalized().y, -1.0f, 1.0f)) * 57.29578f;
}

TEST(FlyToPlayer, WaitsIsKickedUpThenPursuesThePlayerShrinkingAsItComes) {
    Arena arena;
    // With both values equal the wait is half a second, which is 25 steps.
    arena.flyAfter->SetValue({0.5f, 0.5f});
    arena.autoScore->SetValue(100); // no placing on the player in this test
    arena.Steps(5);
    Gem* gem = Drop(arena, Vector3(6, 0.15f, 6));
    auto* body = gem->GetComponent<Engine::Rigidbody>();
    auto* collider = gem->GetComponent<Engine::Collider>();
    // One step short of the wait, the gem must still lie there as a solid body.
    arena.Steps(24);
    EXPECT_LT(body->velocity().magnitude(), 1) << "resting on the floor for half a second";
    EXPECT_FALSE(collider->isTrigger());
    // The 25th step brings the kick. Its speed and tilt are checked against ranges, not single
    // values.
    arena.Steps(1);
    float speed = body->velocity().magnitude();
    EXPECT_GE(speed, 8.5f);
    EXPECT_LE(speed, 13.5f);
    EXPECT_GE(DegreesFromUp(body->velocity()), 3.f);
    EXPECT_LE(DegreesFromUp(body->velocity()), 16.f) << "nearly straight up";
    // The collider is still solid in the step of the kick and becomes a trigger only in the next
    // one, so the order of these two checks matters.
    EXPECT_FALSE(collider->isTrigger());
    arena.Steps(1);
    EXPECT_TRUE(collider->isTrigger()) << "one frame after the kick";
    EXPECT_FLOAT_EQ(gem->transform().localScale().x, 2 / 3.5f) << "far from the player";

    // The pull brings it to the point one unit in front of the player, where the collector catches it.
    float closest = 1e9f;
    // The loop ends at the first catch and gives up after 300 steps, or 6 s, so a gem that never
    // arrives fails the size check below instead of hanging the test.
    for (int i = 0; i < 300 && !arena.collected.size(); ++i) {
        arena.Steps(1);
        // The raw pointer is not cleared when the gem is removed, so the empty list is what makes
        // reading its transform valid here.
        if (gem && arena.collected.empty()) {
            closest = std::min(closest, (gem->transform().position() - Vector3(0, 1, 1)).magnitude());
        }
    }
    ASSERT_EQ(arena.collected.size(), 1u);
    // The limit is loose because the catch happens as soon as the gem touches the collecting
    // sphere, before it reaches the point itself.
    EXPECT_LT(closest, 2.0f);
}

TEST(FlyToPlayer, ScaleFollowsTheDistanceWithinItsBounds) {
    struct Case {
        float distance, scale;
    };
    for (const Case& c :
         std::vector<Case>{{5, 2 / 3.5f}, {2, 2 / 3.5f}, {1, 1 / 3.5f}, {0.05f, 0.1f / 3.5f}}) {
        EXPECT_FLOAT_EQ(FlyToPlayer::ScaleAt(c.distance), c.scale) << c.distance;
    }
}

TEST(FlyToPlayer, AfterItsPursuitTimeTheGemIsPlacedOnThePlayerAndCaught) {
    Arena arena;
    // No wait at all, so the pursuit time is nearly the whole life of this gem.
    arena.flyAfter->SetValue({0, 0});
    arena.autoScore->SetValue(0.2f);
    Gem* gem = Drop(arena, Vector3(0, 6, -20));          // far behind the player, and falling
    gem->GetComponent<Engine::Rigidbody>()->SetDrag(50); // too slow to reach it by the pull
    bool reached = false;
    // The callback writes to a local variable, so it must be added before the gem can arrive, and
    // the variable has to outlive the steps below.
    gem->GetComponent<FlyToPlayer>()->OnReachPlayer.Add(
        Engine::Callback<void()>::FromLambda([&] { reached = true; }));
    // Twelve steps are 0.24 s, slightly more than the 0.2 s of pursuit, and the gem is still
    // uncaught. Three more are enough for the placing and the contact that follows it.
    arena.Steps(12);
    EXPECT_TRUE(arena.collected.empty());
    arena.Steps(3);
    ASSERT_EQ(arena.collected.size(), 1u) << "placed half a unit in front of the player";
    EXPECT_TRUE(reached);
    EXPECT_FLOAT_EQ(arena.score->Value(), 12.5f);
}

TEST(GemsCollector, AGemTouchedTwiceCountsOnceAndItsValuesOutliveIt) {
    Arena arena;
    Gem* gem = Drop(arena, Vector3(0, 1, 0.5f)); // inside the catching sphere
    // This reference turns null when the object is destroyed, so it can be asked about the gem
    // after the raw pointer has become unusable.
    Engine::Ref<Engine::GameObject> object = gem->gameObject();
    // Both calls come before any step, so the second one can be turned away only by the mark the
    // first one left on the gem.
    arena.collector->TryCollect(gem);
    arena.collector->TryCollect(gem);
    // The gem can still be read here because its removal has not taken effect yet; after the steps
    // below it cannot.
    EXPECT_TRUE(gem->Scored);
    EXPECT_FLOAT_EQ(arena.score->Value(), 12.5f);
    arena.Steps(2); // and the physics contact in the next step finds it scored
    EXPECT_FLOAT_EQ(arena.score->Value(), 12.5f);
    EXPECT_TRUE(Engine::FindObjectsOfType<Gem>().empty()) << "the gem was removed";
    EXPECT_EQ(object.Get(), nullptr);

    // The summary reads the values from the scene history after the gem is gone.
    auto stored = Bus::Instance().GetStoredEventsAlloc<Events::GemCollectedEvent>();
    // One stored event for two calls and one physics contact: repeats are dropped before anything
    // is raised, not only left out of the score.
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_TRUE(stored[0]->Gem);
    EXPECT_EQ(stored[0]->Gem->CrystalType, arena.content.red);
    EXPECT_EQ(stored[0]->Gem->GemType, arena.content.chip);
    EXPECT_FLOAT_EQ(stored[0]->Gem->ScoreValue, 12.5f);
    EXPECT_TRUE(stored[0]->Gem->Scored);
    EXPECT_EQ(arena.collected, stored);

    // A null gem is ignored and raises no event.
    arena.collector->TryCollect(nullptr);
    EXPECT_EQ(arena.collected.size(), 1u);
}

TEST(GemsCollector, PickupTextIsThePlusSignAndTheGeneralForm) {
    // The general number form drops trailing zeros, so 10 gives "+10" without a decimal point, and
    // it rounds to few enough digits that 0.1f, which is not exactly a tenth, still reads "+0.1".
    EXPECT_EQ(GemsCollector::PickupText(12.5f), "+12.5");
    EXPECT_EQ(GemsCollector::PickupText(10), "+10");
    EXPECT_EQ(GemsCollector::PickupText(0.1f), "+0.1");
}

// The gem picture table with its set-up open to the test.
class OpenTable : public UI::GemSpritesManager {
public:
    using GemSpritesManager::Init;
};

TEST(GemSpritesManager, AnIndexIsThePairsPlaceInTheTable) {
    Testing::TestRuntime test;
    CrystalTesting::Content content;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (const char* name : {"red chip", "red jewel", "red"}) {
        sprites.push_back(std::make_shared<Engine::Sprite>(name, nullptr));
    }
    auto* table = Engine::GameObject::Create("Sprites")->AddComponent<OpenTable>();
    // The third pair has no gem type. Null is a valid part of the key, so a crystal type can have
    // a picture of its own.
    table->SpriteMappers = {{sprites[0], {content.chip, content.red}},
                            {sprites[1], {content.jewel, content.red}},
                            {sprites[2], {nullptr, content.red}}};
    table->Init();
    EXPECT_EQ(table->GetSpriteIndex(content.chip, content.red), 0);
    EXPECT_EQ(table->GetSpriteIndex(content.jewel, content.red), 1);
    EXPECT_EQ(table->GetSpriteIndex(nullptr, content.red), 2);
    EXPECT_EQ(table->GetSprite(content.jewel, content.red), sprites[1]);
    EXPECT_EQ(table->GetSprite(2), sprites[2]);
    // A bad index and an unknown pair fail differently: an index outside the table gives null,
    // while a pair that is not listed throws, even when only its picture is asked for.
    EXPECT_EQ(table->GetSprite(3), nullptr);
    EXPECT_EQ(table->GetSprite(-1), nullptr);
    EXPECT_THROW(table->GetSpriteIndex(content.chip, content.green), std::out_of_range);
    EXPECT_THROW(table->GetSprite(content.chip, content.green), std::out_of_range);

    // Built again from the same list, on the other player's device, it gives the same indexes.
    table->Init();
    // The second Init does not trip over the pairs from the first, so what an earlier run left
    // behind does not count as a duplicate.
    EXPECT_EQ(table->GetSpriteIndex(content.jewel, content.red), 1);
    // With this entry the same pair would stand at both place 0 and place 3, leaving its index
    // ambiguous.
    table->SpriteMappers.push_back({sprites[0], {content.chip, content.red}});
    EXPECT_THROW(table->Init(), std::invalid_argument) << "a pair listed twice";
}

TEST(GemsCollector, ACollectedGemsPictureFliesAcrossTheHudWithItsScore) {
    Arena arena;
    auto* canvasObject = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("GameplayCanvas");
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    // Makes a named point on the canvas and wraps its transform in a reference value, the form in
    // which the collector takes its start, end and canvas.
    auto anchor = [&](const char* name, Vector3 position) {
        auto* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>(name, canvasObject);
        object->transform().SetPosition(position);
        auto reference = std::make_shared<ReferenceValue>(name);
        reference->SetValue(&object->transform());
        return reference;
    };
    // The two start points share the height 50 and differ only in x, which the checks on the start
    // position rely on.
    arena.collector->PickupStartPointLeft = anchor("Left", Vector3(100, 50, 0));
    arena.collector->PickupStartPointRight = anchor("Right", Vector3(300, 50, 0));
    arena.collector->PickupTarget = anchor("Score", Vector3(200, 700, 0));
    arena.collector->GameplayCanvas = std::make_shared<ReferenceValue>("Canvas");
    arena.collector->GameplayCanvas->SetValue(canvas);
    arena.collector->GemUIScored = std::make_shared<EventPropagator>("GemUIScored");
    std::vector<UEM::EventObjectPtr> scored;
    arena.collector->GemUIScored->OnEvent.Add(Engine::Callback<void(const UEM::EventObjectPtr&)>::FromLambda(
        [&](const UEM::EventObjectPtr& e) { scored.push_back(e); }));
    // The template is a function that builds a fresh pickup under the given parent. It has to
    // connect the image and the text to the display component, since the picture and the score are
    // checked on exactly those two.
    arena.collector->gemPickupTemplate =
        std::make_shared<Engine::Prefab>("Pickup", [](Engine::GameObject* parent) {
            auto* object = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Pickup", parent);
            auto* display = object->AddComponent<Common::GameUI::ImageWithTextDisplay>();
            display->image = object->AddComponent<Engine::Image>();
            auto* label = Engine::GameObject::CreateWithTransform<Engine::RectTransform>("Label", object);
            display->text = label->AddComponent<Engine::Text>();
            return object;
        });

    arena.collector->TryCollect(Drop(arena, Vector3(0, 1, 0.5f)));
    // No step has run since the catch, so the flight must be created within TryCollect itself.
    auto* flight = Engine::FindObjectOfType<PickupJumpingToYourPocketUI>();
    ASSERT_NE(flight, nullptr);
    Engine::GameObject* pickup = flight->gameObject();
    EXPECT_EQ(pickup->parent(), canvasObject);
    EXPECT_EQ(pickup->GetComponent<Engine::Image>()->sprite, arena.pictures[0].Sprite) << "the red chip";
    EXPECT_EQ(pickup->GetChild(0)->GetComponent<Engine::Text>()->text, "+12.5");
    // Kept as a reference so that the end of the test can see the start point disappear.
    Engine::Ref<Engine::GameObject> startPoint = flight->_start;
    Engine::GameObject* start = startPoint.Get();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetName(), "startPoint");
    EXPECT_EQ(start->parent(), canvasObject);
    // The height is exact because both anchors have it, while x may be anywhere between them.
    EXPECT_NEAR(start->transform().position().y, 50, 1e-3f);
    EXPECT_GE(start->transform().position().x, 100);
    EXPECT_LE(start->transform().position().x, 300);
    EXPECT_EQ(pickup->transform().position(), start->transform().position());

    // After 99 steps 1.98 s have passed and the picture is still on its way; two more bring it to
    // 2.02 s, past its arrival.
    arena.Steps(99);
    EXPECT_TRUE(scored.empty());
    arena.Steps(2);
    ASSERT_EQ(scored.size(), 1u) << "it arrives after 2 s";
    EXPECT_EQ(scored[0], arena.collected[0]) << "with the gem-collected event";
    // One further step lets the removal of the pickup and its start point take effect.
    arena.Steps(1);
    EXPECT_EQ(Engine::FindObjectOfType<PickupJumpingToYourPocketUI>(), nullptr);
    EXPECT_EQ(startPoint.Get(), nullptr) << "the start point goes with it";
}

} // namespace GemsTests
