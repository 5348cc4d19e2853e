/*
 * Tests the systems that turn crystal hits into damage, debris, gems, scores and camera shake. A
 * SystemInitializer creates its listed systems when its object becomes active, and they then react
 * to events raised on the shared Bus. HitBench puts one crystal of known health into an Arena and
 * raises hits on it, after which health, deaths and spawned objects can be read at once. Frames
 * are stepped where an outcome takes time, as with removal, physics and the decay of a shake. Gem
 * choice and scoring are also called directly on CrystalDieSystem, with a fixed roll instead of a
 * random one.
 */
#include "gameplay/camera/CameraRig.h"
#include "gameplay/content/WeaponHitData.h"
#include "gameplay/content/weapons/WeaponStatGemProbability.h"
#include "gameplay/content/weapons/WeaponStatGemValue.h"
#include "tests/gameplay/weapons/CrystalArena.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace SystemsTests {

using CrystalTesting::Arena;
using CrystalTesting::Bus;
using CrystalTesting::Content;
using Engine::Vector3;
using Systems::CrystalDieSystem;
using Systems::SystemInitializer;

// An empty system whose presence shows which initializer created it, and in which run.
class Probe : public Systems::System {};

TEST(SystemInitializer, CreatesEachListedSystemOncePerRun) {
    Testing::TestRuntime test;
    using Reference = SystemInitializer::SystemReference;
    auto* first = Engine::GameObject::Create("First");
    // Inactive while the component is added, so that the initializer cannot start before its list
    // is filled. SetActive(true) is what creates the systems.
    first->SetActive(false);
    first->AddComponent<SystemInitializer>()->Systems = {Reference::Of<Systems::CrystalHitSystem>(),
                                                         Reference::Of<Probe>()};
    EXPECT_EQ(SystemInitializer::GetSystem<Probe>(), nullptr) << "nothing before the initializer is created";
    first->SetActive(true);
    Probe* probe = SystemInitializer::GetSystem<Probe>();
    ASSERT_NE(probe, nullptr);

    // The next arena's initializer, listing one more kind, adds only that one.
    auto* second = Engine::GameObject::Create("Second");
    second->SetActive(false);
    second->AddComponent<SystemInitializer>()->Systems = {Reference::Of<Probe>(),
                                                          Reference::Of<CrystalDieSystem>()};
    second->SetActive(true);
    // The same pointer as before: a kind that already exists is kept, not replaced.
    EXPECT_EQ(SystemInitializer::GetSystem<Probe>(), probe);
    // Kinds are listed in order of creation: two from the first initializer, then the one that the
    // second adds. Probe is not repeated although both list it.
    EXPECT_EQ(SystemInitializer::CreatedSystems(),
              (std::vector<const Engine::Type*>{&Engine::Type::Of<Systems::CrystalHitSystem>(),
                                                &Engine::Type::Of<Probe>(),
                                                &Engine::Type::Of<CrystalDieSystem>()}));
    EXPECT_EQ(SystemInitializer::CreatedSystemObjects().size(), 3u);
}

TEST(SystemInitializer, EachRunHasSystemsOfItsOwn) {
    for (int run = 0; run < 2; ++run) {
        // The runtime ends with each pass of the loop. If systems outlived it, the second pass
        // would find the first one's Probe before creating its own.
        Testing::TestRuntime test;
        EXPECT_EQ(SystemInitializer::GetSystem<Probe>(), nullptr) << "run " << run;
        auto* holder = Engine::GameObject::Create("Systems");
        holder->SetActive(false);
        holder->AddComponent<SystemInitializer>()->Systems = {
            SystemInitializer::SystemReference::Of<Probe>()};
        holder->SetActive(true);
        EXPECT_NE(SystemInitializer::GetSystem<Probe>(), nullptr);
    }
}

// The arena with one red crystal of 40 hit points at (5, 0, 5), hit from the test.
struct HitBench {
    Arena arena;
    // Not owned here: the scene removes the crystal at the end of the frame in which it dies, and
    // the pointer must not be followed after that.
    Crystals::Crystal* crystal = nullptr;

    HitBench() {
        // Set before the spawn, which takes type and health from the arena's chances. As the
        // single entry, red with 40 hit points is certain.
        arena.content.arena->_CrystalTypeChances = {Content::Chance(arena.content.red, 1, 40)};
        crystal = arena.SpawnCrystal(Vector3(5, 0, 5));
    }
    // NaN stands for a melee hit, which carries a contact point and normal and deals the weapon's
    // own damage of 10. Any other value makes a special hit of exactly that damage, without
    // contact data. NaN is equal to nothing, itself included, so it has to be tested with isnan.
    void Hit(float specialDamage = std::numeric_limits<float>::quiet_NaN(), Vector3 normal = {}) {
        std::shared_ptr<Events::CrystalHitEvent> hit;
        if (std::isnan(specialDamage)) {
            hit = std::make_shared<Events::CrystalHitEvent>(
                arena.weapon, std::make_shared<const WeaponHitData>(Vector3(5, 1, 4.6f), normal), crystal);
        } else {
            hit = std::make_shared<Events::CrystalHitEvent>(arena.weapon, crystal, specialDamage);
        }
        // The listeners run inside this call, so a caller can check health, deaths and spawned
        // objects without stepping a frame.
        Bus::Instance().RaiseEvent<Events::CrystalHitEvent>(hit, nullptr, Bus::EventLifeTime::OneTime);
    }
    static std::vector<Engine::GameObject*> Named(const std::string& name) {
        std::vector<Engine::GameObject*> found;
        // Each GameObject has a Transform, so searching for transforms reaches objects that carry
        // no other component.
        for (auto* transform : Engine::FindObjectsOfType<Engine::Transform>()) {
            if (transform->gameObject()->GetName() == name) {
                found.push_back(transform->gameObject());
            }
        }
        return found;
    }
    static size_t Count(const std::string& name) { return Named(name).size(); }
    static std::shared_ptr<Engine::Prefab> HitEffect() {
        return std::make_shared<Engine::Prefab>(
            "Spark", [](Engine::GameObject* parent) { return Engine::GameObject::Create("Spark", parent); });
    }
    // Relies on the crack being the first child of the crystal's object.
    Engine::GameObject* Crack() const { return crystal->gameObject()->GetChild(0); }
};

// The test framework builds a new fixture for each test, so each starts with its own arena and an
// undamaged crystal.
class CrystalSystems : public ::testing::Test, public HitBench {};

TEST_F(CrystalSystems, AHitTakesTheWeaponsDamageShowsTheRestAndLeavesItsEffectForTwoSeconds) {
    arena.weapon->_HitTemplate = HitBench::HitEffect();
    // The normal is read as Euler angles: (0, 90, 0) turns the effect by 90 degrees around y, as
    // the angle check below confirms.
    Hit(std::numeric_limits<float>::quiet_NaN(), Vector3(0, 90, 0));
    EXPECT_FLOAT_EQ(crystal->HP()->Value(), 30);
    EXPECT_FALSE(Crack()->activeSelf()) << "the crack shows from half health";
    ASSERT_EQ(Count("Spark"), 1u);
    Engine::GameObject* spark = Named("Spark").front();
    EXPECT_EQ(spark->transform().position(), Vector3(5, 1, 4.6f));
    EXPECT_LT(Engine::Quaternion::Angle(spark->transform().rotation(), Engine::Quaternion::Euler(0, 90, 0)),
              0.01f);
    // 40 - 10 - 10 leaves 20, exactly half, so the crack's threshold includes the half itself.
    // After the first hit 30 were left and it stayed hidden.
    Hit();
    EXPECT_FLOAT_EQ(crystal->HP()->Value(), 20);
    EXPECT_TRUE(Crack()->activeSelf());
    // 99 frames are 1.98 s, just short of the two seconds; three more make 2.04 s. Both hits fell
    // in the same frame, so both effects end together.
    arena.Steps(99);
    EXPECT_EQ(Count("Spark"), 2u);
    arena.Steps(3);
    EXPECT_EQ(Count("Spark"), 0u) << "gone 2 s after the hits";
    EXPECT_TRUE(arena.deaths.empty());
}

TEST(CrystalHitSystem, ACrystalDiesAtZeroHitPointsOrBelowAndOnlyOnce) {
    struct Case {
        const char* name;
        std::vector<float> specialHits; // NaN: a melee hit of 10
        // Counted from 1. In the third case 40 - 30 - 10 reaches 0 on hit 2, and the two hits
        // after it meet a crystal that is dead but not yet removed.
        size_t deathAfterHit;
    };
    const float melee = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c :
         std::vector<Case>{{"exactly 0 after four melee hits", {melee, melee, melee, melee}, 4},
                           {"a special hit above the hit points", {50}, 1},
                           {"hits after the deadly one in its frame", {30, 10, 25, melee}, 2}}) {
        SCOPED_TRACE(c.name);
        // A new arena per case, so that the counts by name do not include objects of the case
        // before.
        HitBench fresh;
        // Effects are expected for melee hits up to and including the deadly one: four in the
        // first case and none in the others, as the melee hit of the third comes after the death.
        fresh.arena.weapon->_HitTemplate = HitBench::HitEffect();
        for (size_t i = 0; i < c.specialHits.size(); ++i) {
            fresh.Hit(c.specialHits[i]);
            // With a death on hit 2, the expected counts after the four hits are 0, 1, 1 and 1.
            EXPECT_EQ(fresh.arena.deaths.size(), i + 1 >= c.deathAfterHit ? 1u : 0u) << "after hit " << i + 1;
        }
        EXPECT_EQ(HitBench::Count("Red debris"), 1u) << "one set of debris";
        EXPECT_EQ(fresh.arena.Gems().size(), 2u) << "one set of gems";
        ASSERT_EQ(fresh.arena.deaths.size(), 1u);
        EXPECT_EQ(fresh.arena.deaths[0]->CrystalData.Get(), fresh.crystal);
        EXPECT_EQ(fresh.arena.deaths[0]->WeaponData, fresh.arena.weapon);
        // Special hits show no effect.
        EXPECT_EQ(
            HitBench::Count("Spark"),
            static_cast<size_t>(std::count_if(c.specialHits.begin(), c.specialHits.begin() + c.deathAfterHit,
                                              [](float d) { return std::isnan(d); })));
        // Removal is deferred to the end of the frame, which is why the later hits above could
        // still reach the crystal.
        fresh.arena.Steps(1);
        EXPECT_TRUE(Engine::FindObjectsOfType<Crystals::Crystal>().empty())
            << "removed at the end of the frame";
    }
}

TEST_F(CrystalSystems, ADeathExplodesThrowsTheDebrisApartAndDropsScoredGems) {
    // A count of 3 with chance 1, the single entry, makes the number of gems certain.
    arena.content.arena->_DropCountChances = {{3, 1}};
    Hit(40);
    EXPECT_EQ(Count("Red explosion"), 1u);
    ASSERT_EQ(Count("Red debris"), 1u);
    Engine::GameObject* explosion = Named("Red explosion").front();
    Engine::GameObject* debris = Named("Red debris").front();
    EXPECT_EQ(explosion->transform().position(), Vector3(5, 1, 5)) << "at the config's offset";
    EXPECT_EQ(debris->transform().position(), Vector3(5, 0, 5));
    ASSERT_EQ(arena.Gems().size(), 3u);
    for (Gem* gem : arena.Gems()) {
        // No frame has been stepped yet, so the gems are still where they were dropped.
        EXPECT_EQ(gem->transform().position(), Vector3(5, 0, 5));
        EXPECT_EQ(gem->CrystalType, arena.content.red);
        // The gem type is left to chance here, so either is accepted, but the score has to match
        // it: 10 for a red chip, 40 for a red jewel.
        ASSERT_TRUE(gem->GemType == arena.content.chip || gem->GemType == arena.content.jewel);
        EXPECT_FLOAT_EQ(gem->ScoreValue, gem->GemType == arena.content.chip ? 10 : 40);
        EXPECT_FALSE(gem->Scored);
    }
    // The shards gain their velocity in the physics step, so frames must pass before it is read.
    arena.Steps(2);
    for (int i = 0; i < 2; ++i) {
        Engine::Rigidbody* shard = debris->GetChild(i)->GetComponent<Engine::Rigidbody>();
        Vector3 velocity = shard->velocity();
        EXPECT_GT(velocity.y, 0) << "thrown up";
        // Child 0 has to fly towards negative x and child 1 towards positive x; the sign folds
        // both into one check.
        EXPECT_GT(velocity.x * (i == 0 ? -1.0f : 1.0f), 0) << "and away from the crystal";
    }
    // Together with the two frames above this makes 27, or 0.54 s, just past the explosion's half
    // second.
    arena.Steps(25);
    EXPECT_EQ(Count("Red explosion"), 0u) << "the explosion lasts half a second";
}

TEST_F(CrystalSystems, ADropCountOfZeroStillExplodesAndLeavesDebris) {
    arena.content.arena->_DropCountChances = {{0, 1}};
    Hit(40);
    EXPECT_EQ(Count("Red explosion"), 1u);
    EXPECT_EQ(Count("Red debris"), 1u);
    EXPECT_TRUE(arena.Gems().empty());
}

TEST_F(CrystalSystems, GemTypesFollowTheArenaTheCrystalTypeAndTheWeaponsCurrentStats) {
    auto& content = arena.content;
    auto* die = SystemInitializer::GetSystem<CrystalDieSystem>();
    content.arena->_GemTypeChances = {{content.chip, 0.25f}, {content.jewel, 0.75f}};
    // The remainder walks on only while it is above the entry's chance.
    EXPECT_EQ(die->GetGemType(content.red.get(), arena.weapon, 0.25f), content.chip);
    // The last argument is the roll. 0.26 is above the chip's 0.25, so 0.25 is taken off and the
    // remaining 0.01 falls to the jewel; a roll of exactly 0.25 stays with the chip.
    EXPECT_EQ(die->GetGemType(content.red.get(), arena.weapon, 0.26f), content.jewel);
    // The highest roll still lands on an entry: 1 - 0.25 = 0.75 is not above the jewel's 0.75.
    EXPECT_EQ(die->GetGemType(content.red.get(), arena.weapon, 1.0f), content.jewel);
    // The system remembers the weapon it last worked with. The checks below keep that weapon and
    // change its stats, the crystal type or the arena, and each change has to show in the result.
    EXPECT_EQ(die->LastWeaponData, arena.weapon);

    // A jewel bonus for green crystals: tripled, then normalised (0.25 : 2.25).
    auto bonus = std::make_shared<Weapons::WeaponStatGemProbability>();
    bonus->AffectedCrystals = {content.green};
    bonus->AffectedGems = {content.jewel};
    auto entry = std::make_shared<Weapons::WeaponStats::Modifier>(bonus, 2);
    arena.weapon->Stats()->AddModifier(entry);
    // An amount of 2 multiplies by 1 + 2, so the jewel goes from 0.75 to 2.25 and the sum to 2.5.
    // The chip's share is then 0.25 / 2.5 = 0.1, which a roll of 0.11 just passes; without the
    // bonus the same roll gives a chip.
    EXPECT_EQ(die->GetGemType(content.green.get(), arena.weapon, 0.11f), content.jewel);
    EXPECT_NEAR(die->GemTypeChances[0].Chance(), 0.1f, 1e-6f);
    EXPECT_EQ(die->GetGemType(content.red.get(), arena.weapon, 0.11f), content.chip)
        << "red keeps its chances";
    arena.weapon->Stats()->RemoveModifier(entry);
    EXPECT_EQ(die->GetGemType(content.green.get(), arena.weapon, 0.11f), content.chip)
        << "the bonus has ended";

    // A weapon that makes every chance 0 leaves nothing usable: the first type.
    auto none = std::make_shared<Weapons::WeaponStatGemProbability>();
    none->AffectAllCrystalTypes = none->AffectAllGemTypes = true;
    // An amount of -1 gives the factor 1 - 1 = 0 for both gem types, so the sum is 0 and the
    // chances cannot be normalised.
    arena.weapon->Stats()->AddModifier(std::make_shared<Weapons::WeaponStats::Modifier>(none, -1));
    EXPECT_EQ(die->GetGemType(content.red.get(), arena.weapon, 0.9f), content.chip);

    // Another arena with the same weapon drops its own gem types.
    auto other = std::make_shared<ArenaConfig>("Desert");
    auto cut = std::make_shared<Crystals::GemType>("Cut");
    other->_GemTypeChances = {{cut, 1}};
    // The zeroing entry is still on the weapon, so the result is the first type of the list in
    // use: a list kept from the earlier arena would give a chip.
    content.game->_SelectedArena = other;
    EXPECT_EQ(die->GetGemType(content.red.get(), arena.weapon, 0.5f), cut);
}

TEST_F(CrystalSystems, AGemsScoreIsItsBaseScoreThroughTheWeaponsGemValue) {
    auto& content = arena.content;
    auto* die = SystemInitializer::GetSystem<CrystalDieSystem>();
    auto value = std::make_shared<Weapons::WeaponStatGemValue>();
    value->AffectAllCrystalTypes = true;
    value->AffectedGems = {content.jewel};
    // The amount 0.5 multiplies the base score by 1.5, for jewels alone: red goes from 40 to 60
    // and green from 60 to 90, while chips keep 10 and 15.
    arena.weapon->Stats()->_Modifiers.push_back(
        std::make_shared<Weapons::WeaponStats::Modifier>(value, 0.5f));
    struct Case {
        std::shared_ptr<Crystals::CrystalType> crystal;
        std::shared_ptr<Crystals::GemType> gem;
        float score;
    };
    for (const Case& c : std::vector<Case>{{content.red, content.chip, 10},
                                           {content.green, content.chip, 15},
                                           {content.red, content.jewel, 60},
                                           {content.green, content.jewel, 90}}) {
        Gem gem; // bare, as the bot makes them
        gem.CrystalType = c.crystal;
        gem.GemType = c.gem;
        die->CalculateScore(gem, arena.weapon);
        EXPECT_FLOAT_EQ(gem.ScoreValue, c.score) << c.crystal->GetName() << " " << c.gem->GetName();
    }
    Gem stray;
    stray.CrystalType = std::make_shared<Crystals::CrystalType>("Purple");
    stray.GemType = content.chip;
    // A crystal type that the gem has no score for is an error, not a score of 0.
    EXPECT_THROW(die->CalculateScore(stray, arena.weapon), std::out_of_range)
        << "the chip lists no purple score";
}

TEST(CameraShakeSystem, ShakesTheLiveRigOnHitsDeathsAndLandings) {
    Arena arena;
    arena.content.arena->_CrystalTypeChances = {Content::Chance(arena.content.red, 1, 40)};
    auto* rig = Engine::GameObject::Create("Rig")->AddComponent<CameraRig>();
    Crystals::Crystal* crystal = arena.SpawnCrystal(Vector3(5, 0, 5));
    // How long the rig's view keeps shaking after `raise`, in frames of 0.02 s.
    auto shakeFrames = [&](const std::function<void()>& raise) {
        // 100 frames are 2 s, longer than the longest shake of 1.25 s, so that the one before has
        // died away when counting starts.
        arena.Steps(100);
        raise();
        int frames = 0;
        // Counts frames until the offset is back to no rotation. The limit of 200 frames ends the
        // loop if a shake never stops.
        while (Engine::Quaternion::Angle(rig->ShakeOffset(), Engine::Quaternion::identity()) > 0 &&
               frames < 200) {
            arena.Steps(1);
            ++frames;
        }
        return frames;
    };
    // The crystal is captured by reference, so once the variable is given a new crystal this
    // lambda hits that one.
    auto hit = [&](float damage) {
        Bus::Instance().RaiseEvent<Events::CrystalHitEvent>(
            std::make_shared<Events::CrystalHitEvent>(arena.weapon, crystal, damage), nullptr,
            Bus::EventLifeTime::OneTime);
    };
    // Damage of 1 leaves the crystal alive, so this is the shake of a hit alone: 0.25 / 0.02 =
    // 12.5 frames, with a tolerance of one.
    EXPECT_NEAR(shakeFrames([&] { hit(1); }), 13, 1) << "0.25 s";
    EXPECT_NEAR(shakeFrames([&] {
                    Bus::Instance().RaiseEvent<Events::CrystalDieEvent>(
                        std::make_shared<Events::CrystalDieEvent>(arena.weapon, crystal), nullptr,
                        Bus::EventLifeTime::Scene);
                }),
                63, 1)
        << "1.25 s";
    // A killing hit shakes for its death and then for the hit (the systems' listener order), and
    // the rig keeps the later one.
    crystal = arena.SpawnCrystal(Vector3(5, 0, 5));
    // 100 is more than the 40 hit points. Had the death's shake won, the count would be near 63.
    EXPECT_NEAR(shakeFrames([&] { hit(100); }), 13, 1);
    MovementStates::BaseState* ground = &arena.world.movement->GroundState;
    MovementStates::BaseState* falling = &arena.world.movement->FallingState;
    auto change = [&](MovementStates::BaseState* to) {
        // The target state is copied because the parameter is gone by the time the returned
        // function runs.
        return [&, to] {
            Bus::Instance().RaiseEvent<Events::MovementStateChangedEvent>(
                std::make_shared<Events::MovementStateChangedEvent>(falling, to), nullptr,
                Bus::EventLifeTime::OneTime);
        };
    };
    EXPECT_NEAR(shakeFrames(change(ground)), 16, 1) << "0.3 s after landing";
    EXPECT_EQ(shakeFrames(change(falling)), 0) << "leaving the ground does not shake";
}

} // namespace SystemsTests
