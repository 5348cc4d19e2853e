/*
 * Fires special attacks into a simulated arena and checks the flying bolts, the pool that supplies
 * them and the effect shown where a crystal dies. The fixture gives a SpecialAttackEffect its
 * spawn point and bolt prefab, a test launches through ApplyEffect, and arena.Steps then advances
 * time in frames of 0.02 s. Hits and deaths are read back from arena.hits and arena.deaths. The
 * last test skips the bolts: it raises hits on the event bus and lets a skill react to the death.
 */
#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/transform/Transform.h"
#include "gameplay/weapons/BulletSpecialAttack.h"
#include "gameplay/weapons/CrystalDestroyedSpecialEffect.h"
#include "gameplay/weapons/OnCrystalDestroyedSkill.h"
#include "gameplay/weapons/SpecialAttackEffect.h"
#include "gameplay/weapons/WeaponGraphics.h"
#include "tests/gameplay/weapons/CrystalArena.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace Weapons;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// A bolt: a small trigger sphere on a body of its own that flies at 10 units a second.
std::shared_ptr<Engine::Prefab> Bolt(float lifeTime) {
    // The life time is captured by value because the prefab runs this function after Bolt has
    // returned.
    return std::make_shared<Engine::Prefab>("Bolt", [lifeTime](GameObject* parent) {
        GameObject* bolt = GameObject::Create("Bolt", parent);
        auto* body = bolt->AddComponent<Engine::Rigidbody>();
        // Without gravity and kinematic, the body keeps its launch height and is not pushed off
        // its line by what it meets.
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        auto* sphere = bolt->AddComponent<Engine::SphereCollider>();
        sphere->radius = 0.2f;
        // A trigger reports overlaps without blocking, which lets one bolt pass through several
        // crystals.
        sphere->SetIsTrigger(true);
        auto* flight = bolt->AddComponent<BulletSpecialAttack>();
        flight->moveSpeed = 10;
        flight->lifeTime = lifeTime;
        return bolt;
    });
}

class SpecialAttacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        spawn = GameObject::Create("Muzzle");
        spawn->transform().SetPosition(Vector3(0, 0.8f, 0.5f));
        spawnPoint->SetValue(spawn);
        // The attack holds the reference, not the object, so a test can change the spawn point
        // through spawnPoint alone.
        attack.SpawnPoint = spawnPoint;
        attack.baseDamageMultiplier = 2;
        attack.specialHitTemplate = Bolt(5);
    }
    int Active() const {
        // Idle copies stay in the pool inactive, so the active ones are those in flight.
        return int(std::ranges::count_if(*attack.effectPool, [](const auto& bolt) { return bolt->activeSelf(); }));
    }
    std::vector<std::shared_ptr<const Events::CrystalHitEvent>> SpecialHits() const {
        std::vector<std::shared_ptr<const Events::CrystalHitEvent>> special;
        std::ranges::copy_if(arena.hits, std::back_inserter(special), [](const auto& hit) { return hit->SpecialHit; });
        return special;
    }

    CrystalTesting::Arena arena;
    GameObject* spawn = nullptr;
    std::shared_ptr<ReferenceValue> spawnPoint = std::make_shared<ReferenceValue>("SpawnPoint");
    SpecialAttackEffect attack{"Bolt"};
};

TEST_F(SpecialAttacksTest, ABoltHitsEveryCrystalOnItsWayOnceWithItsOwnDamage) {
    std::vector<Crystals::Crystal*> crystals;
    // All three stand on the line x = 0 that the bolt follows from z = 0.5.
    for (float z : {2.0f, 3.0f, 4.0f}) {
        crystals.push_back(arena.SpawnCrystal(Vector3(0, 0, z)));
    }
    GameObject* other = GameObject::Create("Not a crystal");
    other->transform().SetPosition(Vector3(0, 0.8f, 1.4f));
    other->AddComponent<Engine::SphereCollider>()->radius = 0.2f; // on the way, and not hit
    attack.ApplyEffect(arena.weapon);
    GameObject* bolt = attack.effectPool->front().Get();
    EXPECT_EQ(bolt->transform().position(), Vector3(0, 0.8f, 0.5f)) << "no offset asked for";
    // 50 frames are 1 s, about 10 units of flight: past the last crystal at z = 4 and well within
    // the life time of 5 s.
    arena.Steps(50);

    const auto hits = SpecialHits();
    ASSERT_EQ(hits.size(), 3u);
    // Three hits that form a set of three different crystals prove that none was hit twice.
    std::set<const Crystals::Crystal*> hit;
    for (const auto& special : hits) {
        hit.insert(special->CrystalData.Get());
        EXPECT_EQ(special->WeaponData, arena.weapon);
        EXPECT_EQ(special->DirectDamage, 20) << "the weapon's 10 twice";
        EXPECT_FALSE(special->WeaponHitData);
    }
    EXPECT_EQ(hit, std::set<const Crystals::Crystal*>(crystals.begin(), crystals.end()));
    EXPECT_GT(bolt->transform().position().z, 4.5f) << "a hit does not stop the bolt";
    EXPECT_EQ(arena.deaths.size(), 0u) << "20 of at least 30 hit points";
}

TEST_F(SpecialAttacksTest, ThePoolGrowsByItsSizeWhenEveryCopyFliesAndStartsOverAfterADisable) {
    // No frame passes between the launches, so no copy can finish and be used again.
    for (int launch = 0; launch < 8; ++launch) {
        attack.ApplyEffect(arena.weapon);
    }
    EXPECT_EQ(attack.effectPool->size(), 8u);
    EXPECT_EQ(Active(), 8);
    attack.ApplyEffect(arena.weapon); // the ninth while eight fly
    EXPECT_EQ(attack.effectPool->size(), 16u);
    EXPECT_EQ(Active(), 9);
    // Copied before DisableEffect empties the pool, so that the bolts already in the air can still
    // be followed.
    std::vector<Engine::Ref<GameObject>> flying = *attack.effectPool;

    attack.DisableEffect();
    EXPECT_TRUE(attack.effectPool->empty());
    attack.ApplyEffect(arena.weapon);
    EXPECT_EQ(attack.effectPool->size(), 8u) << "a fresh set";
    arena.Steps(260); // 5.2 s
    EXPECT_TRUE(std::ranges::none_of(flying, [](const auto& bolt) { return bolt->activeSelf(); }))
        << "the earlier copies finish their life time";

    // Copies that went with their scene are dropped: the pool starts over.
    for (const auto& bolt : *attack.effectPool) {
        Engine::Destroy(bolt.Get());
    }
    // Destroyed objects go at the end of the frame, so one frame has to pass before the pool can
    // find its copies gone.
    arena.Steps(1);
    attack.ApplyEffect(arena.weapon);
    EXPECT_EQ(attack.effectPool->size(), 8u);
    EXPECT_EQ(Active(), 1);
}

TEST_F(SpecialAttacksTest, AnAttackStartsAheadOfTheWeaponModelInHand) {
    GameObject* blade = GameObject::Create("Blade");
    blade->transform().SetPosition(Vector3(1, 1.2f, 0));
    blade->transform().SetForward(Vector3(1, 0, 0));
    // The spawn point now holds a component instead of a GameObject; the attack accepts either.
    spawnPoint->SetValue(blade->AddComponent<WeaponGraphics>());
    // The offset runs along the blade's forward axis: x = 1 + 0.5 = 1.5, with y and z unchanged.
    attack.spawnOffset = 0.5f;
    attack.ApplyEffect(arena.weapon);
    GameObject* bolt = attack.effectPool->front().Get();
    EXPECT_LT((bolt->transform().position() - Vector3(1.5f, 1.2f, 0)).magnitude(), 1e-5f);
    arena.Steps(1);
    EXPECT_LT((bolt->transform().forward() - Vector3(1, 0, 0)).magnitude(), 1e-5f) << "it flies the blade's way";

    spawnPoint->SetValue(nullptr);
    attack.ApplyEffect(arena.weapon);
    // The one active bolt is the first launch, still in flight after a single frame.
    EXPECT_EQ(Active(), 1) << "no spawn point: nothing launched";
}

TEST_F(SpecialAttacksTest, ACrystalDestroyedEffectPlaysWhereTheCrystalWas) {
    auto burst = std::make_shared<CrystalDestroyedSpecialEffect>("Burst");
    burst->specialHitTemplate = std::make_shared<Engine::Prefab>(
        "Burst", [](GameObject* parent) { return GameObject::Create("Burst", parent); });
    auto skill = std::make_shared<OnCrystalDestroyedSkill>("Shatter");
    // The effects are in place before Initialize ties the skill to the weapon.
    skill->effects = {burst};
    skill->Initialize(arena.weapon);
    Crystals::Crystal* crystal = arena.SpawnCrystal(Vector3(2, 0, 3));

    // Three special hits of 20 kill either colour.
    for (int hit = 0; hit < 3; ++hit) {
        // A crystal of 30 hit points would die on the second hit; the third must then not add
        // another death.
        CrystalTesting::Bus::Instance().RaiseEvent<Events::CrystalHitEvent>(
            std::make_shared<Events::CrystalHitEvent>(arena.weapon, crystal, 20.0f), nullptr,
            CrystalTesting::Bus::EventLifeTime::OneTime);
    }
    ASSERT_EQ(arena.deaths.size(), 1u);
    ASSERT_EQ(burst->effectPool->size(), 4u);
    GameObject* shown = burst->effectPool->front().Get();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform().position(), Vector3(2, 1, 3)) << "the crystal's explosion offset";
    skill->Dispose(UEM::EventObjectPtr());
}

} // namespace
