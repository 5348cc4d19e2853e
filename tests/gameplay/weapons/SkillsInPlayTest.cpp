#include "core/events/values/BoolValue.h"
#include "engine/time/Time.h"
#include "gameplay/content/weapons/WeaponStatMultiplyDamage.h"
#include "gameplay/weapons/BulletSpecialAttack.h"
#include "gameplay/weapons/PlayOnceThenDeactivate.h"
#include "gameplay/weapons/SkillCatalogue.h"
#include "gameplay/weapons/SpecialAttackTemplates.h"
#include "gameplay/weapons/WeaponSkill.h"
#include "tests/gameplay/weapons/CrystalArena.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

using Engine::GameObject;
using Weapons::WeaponSkill;

// The scoring arena's sword with the game's own skills and special attacks, read from the built-in
// skill data against the arena's movement values, and registered templates.
class SkillsInPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Weapons::SpecialAttackTemplates::Register();
        const std::map<std::string, std::shared_ptr<Engine::Asset>> shared = {
            {"SpecialAttackSpawnPoint", spawnPoint},
            {"PlayerSpeed", arena.world.speed},
            {"JumpPower", arena.world.jump->JumpPower},
            {"GlidingGravity", arena.world.jump->GlidingGravity},
            {"IsGrounded", arena.world.jump->IsGrounded},
            {Weapons::SkillCatalogue::MatchResetName, matchReset},
        };
        const std::vector<std::shared_ptr<Weapons::WeaponStat>> stats = {
            std::make_shared<Weapons::WeaponStatMultiplyDamage>("DamageBoost")};
        catalogue = Weapons::SkillCatalogue::Load(stats, [&shared](const std::string& name) {
            auto found = shared.find(name);
            return found == shared.end() ? nullptr : found->second;
        });
        for (const char* name : {"Blade wave", "Shattering blows", "Quick start", "Updraft"}) {
            auto skill = catalogue.FindSkill(name);
            ASSERT_TRUE(skill) << name;
            arena.weapon->Stats()->_Skills.push_back(skill);
        }
        // The bolts start ahead of the player's chest, where the game's character has its spawn point.
        GameObject* muzzle = GameObject::Create("SpecialAttackSpawn", arena.attack->gameObject());
        muzzle->transform().SetLocalPosition(Engine::Vector3(0, -0.15f, 0.6f));
        spawnPoint->SetValue(&muzzle->transform());
        NextMatch();
    }

    // What a match start does: the weapon put in the hand again (its skills initialised) and the
    // start signal.
    void NextMatch() {
        arena.currentWeapon->SetValue(arena.weapon.get());
        Bus::Instance().RaiseEvent<Events::StartGameEvent>(
            std::make_shared<Events::StartGameEvent>(Events::StartGameFields{}), nullptr,
            Bus::EventLifeTime::OneTime);
    }
    template <class T> static int Active() {
        auto all = Engine::FindObjectsOfType<T>();
        return int(all.size());
    }
    int SpecialHits() const {
        return int(std::ranges::count_if(arena.hits, [](const auto& hit) { return hit->SpecialHit; }));
    }
    // Swings until more than `deaths` crystals have broken.
    void BreakCrystal(size_t deaths) {
        const double until = Engine::Time::timeAsDouble() + 30;
        while (arena.deaths.size() == deaths && Engine::Time::timeAsDouble() < until) {
            arena.Swing(0.02f);
        }
        ASSERT_GT(arena.deaths.size(), deaths) << "the crystal never broke";
    }
    float Damage() const { return arena.weapon->Stats()->GetDamage(nullptr); }
    // The weapon's plain figures, before any skill.
    void ExpectPlainStats(const char* when) const {
        EXPECT_FLOAT_EQ(Damage(), 10) << when;
        EXPECT_TRUE(arena.weapon->Stats()->TemporaryModifiers().empty()) << when;
        EXPECT_FLOAT_EQ(arena.world.speed->Value(), 5) << when;
        EXPECT_FLOAT_EQ(arena.world.jump->GlidingGravity->Value(), 2) << when;
    }

    using Bus = CrystalTesting::Bus;
    CrystalTesting::Arena arena;
    std::shared_ptr<ReferenceValue> spawnPoint = std::make_shared<ReferenceValue>("SpecialAttackSpawnPoint");
    std::shared_ptr<EventPropagator> matchReset = std::make_shared<EventPropagator>("ResetMatch");
    Weapons::SkillCatalogue catalogue;
};

TEST_F(SkillsInPlayTest, TheGamesSkillsFireInPlayAndAnAbandonedMatchLeavesThePlainWeapon) {
    EXPECT_FLOAT_EQ(arena.world.speed->Value(), 6.25f) << "quick start: 25% faster from the start signal";
    arena.world.jump->IsGrounded->SetValue(false);
    EXPECT_FLOAT_EQ(arena.world.jump->GlidingGravity->Value(), 1.2f) << "updraft: slower falling in the air";
    arena.world.jump->IsGrounded->SetValue(true);
    EXPECT_FLOAT_EQ(arena.world.jump->GlidingGravity->Value(), 2);

    // Every fourth swing launches a bolt ahead of the hand, through the crystal in front.
    arena.SpawnCrystal();
    ASSERT_TRUE(arena.deaths.empty());
    int attacks = 0;
    Bus::Instance().RegisterForEvent<Events::AttackPerformedEvent>(
        UEM::EventCallback::FromLambda([&attacks](const UEM::EventContext&) { ++attacks; }), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
    while (attacks < 4) {
        arena.Swing(0.02f);
        ASSERT_LT(Engine::Time::timeAsDouble(), 10) << "no fourth attack";
    }
    ASSERT_EQ(Active<Weapons::BulletSpecialAttack>(), 1) << "a bolt was launched";
    arena.Steps(15);
    EXPECT_EQ(SpecialHits(), 1) << "and hit the crystal as a special hit";
    BreakCrystal(0);
    // Each broken crystal bursts where it stood and raises the damage for a while.
    EXPECT_GE(Active<Weapons::PlayOnceThenDeactivate>(), 1);
    EXPECT_GT(Damage(), 10);

    // Abandoned half way: the match's reset undoes every skill at once.
    matchReset->RaiseEvent();
    ExpectPlainStats("after the abandon");
    arena.Steps(1500); // the timed skills' own ends, 30 s later, change nothing more
    ExpectPlainStats("after the timed runs' own ends");

    // The next match starts from the plain weapon, and its first broken crystal adds the first
    // step of the fury again.
    NextMatch();
    EXPECT_FLOAT_EQ(Damage(), 10);
    const size_t deaths = arena.deaths.size();
    arena.SpawnCrystal();
    BreakCrystal(deaths);
    EXPECT_FLOAT_EQ(Damage(), 11);
}

} // namespace
