/*
 * Loads the model prefab behind each weapon id, places an instance in a hand object and checks the
 * wiring that play relies on: the graphics component publishes itself to the shared reference, and
 * the trigger collider reports to the shared hit event. Register has to come before the first
 * load, since the instances are expected to carry the objects passed to it. The hit effect is
 * checked last, by running one frame and counting its particles.
 */
#include "gameplay/weapons/WeaponModels.h"

#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "gameplay/movement/ColliderTriggerFasade.h"
#include "gameplay/weapons/WeaponGraphics.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using namespace Weapons;

TEST(WeaponModels, EveryWeaponHasAModelWhoseBladeReportsItsContacts) {
    Testing::TestRuntime test;
    auto weaponHit = std::make_shared<EventPropagator>("WeaponHit");
    auto graphicsReference = std::make_shared<ReferenceValue>("WeaponGraphics");
    WeaponModels::Register(weaponHit, graphicsReference);
    for (const char* id : WeaponModels::Ids) {
        SCOPED_TRACE(id);
        auto prefab = Engine::Resources::Load<Engine::Prefab>(WeaponModels::ModelPath(id));
        ASSERT_TRUE(prefab);
        // Hands and models of earlier ids are not destroyed in this loop, so the check on the
        // reference also demands that the newest model replaces the one published before it.
        Engine::GameObject* hand = Engine::GameObject::Create("Hand");
        Engine::GameObject* model = Engine::Instantiate(*prefab, hand);
        auto* graphics = model->GetComponent<WeaponGraphics>();
        ASSERT_NE(graphics, nullptr);
        EXPECT_GE(graphics->Renderers().size(), 2u);
        EXPECT_EQ(graphicsReference->Value(), graphics) << "published while in the hand";
        auto* relay = model->GetComponentInChildren<ColliderTriggerFasade>();
        ASSERT_NE(relay, nullptr);
        EXPECT_EQ(relay->ColliderEvents, weaponHit);
        ASSERT_TRUE(relay->OwnCollider.Get());
        EXPECT_TRUE(relay->OwnCollider->isTrigger());
        EXPECT_GT(relay->OwnCollider->bounds().size().y, 0.3f) << "the blade reaches out of the hand";
    }
    auto spark = Engine::Resources::Load<Engine::Prefab>(WeaponModels::HitEffectPath);
    ASSERT_TRUE(spark);
    Engine::GameObject* effect = Engine::Instantiate(*spark);
    test.Frame(0.02);
    EXPECT_GT(effect->GetComponent<Engine::ParticleSystem>()->particleCount(), 0);
}

} // namespace
