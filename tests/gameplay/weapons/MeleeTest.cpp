/*
 * Checks melee combat from the button press to the recorded hit, and the change of weapons in the
 * hand. A press starts a swing if enough time has passed, the swing's animation reports its start
 * and its strike to the event bus, and contacts of the blade arrive separately through the
 * weapon's hit event, where the attack controller turns them into hits. Hits are limited for each
 * crystal by time and do not depend on a swing being under way. The fixture raises contacts by
 * hand, so most hit tests need no physics. The last test swaps weapons through the shared
 * current-weapon value that the weapon controller listens to.
 */
#include "gameplay/content/WeaponHitData.h"
#include "gameplay/weapons/WeaponGraphics.h"
#include "gameplay/weapons/WeaponSkill.h"
#include "tests/gameplay/weapons/CrystalArena.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace MeleeTests {

using CrystalTesting::Arena;
using CrystalTesting::Bus;
using CrystalTesting::Content;
using Engine::Vector3;
using Info = ColliderTriggerFasade::ColliderInfo;

TEST(AttackController, FitsBothHalvesOfTheSwingIntoOneAttackInterval) {
    struct Case {
        const char* name;
        float interval, in, out;
        bool applied;
        float inMultiplier, outMultiplier;
    };
    // In the first case the whole swing of 1 s must fit into 0.5 s, so both halves run at 2. In
    // the second the wind-up keeps its 0.25 s, which leaves 0.75 s for a 0.5 s follow-through: 0.5
    // / 0.75 = 1 / 1.5. An interval equal to the wind-up would leave no time to divide by, so
    // nothing is applied there.
    const std::vector<Case> cases = {
        {"an interval shorter than the wind-up speeds both halves up", 0.5f, 0.6f, 0.4f, true, 2, 2},
        {"a longer one stretches the follow-through only", 1, 0.25f, 0.5f, true, 1, 1 / 1.5f},
        {"a missing clip leaves the speeds", 1, 0, 0.5f, false, 1, 1},
        {"an interval equal to the wind-up leaves the speeds", 0.25f, 0.25f, 0.5f, false, 1, 1},
        {"a weapon that never swings", INFINITY, 0.25f, 0.5f, false, 1, 1},
    };
    Testing::TestRuntime test;
    auto* object = Engine::GameObject::Create("Player");
    // The object stays inactive, and the test itself fills in the fields that the calculation
    // reads.
    object->SetActive(false);
    auto* attack = object->AddComponent<AttackController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        attack->TimeBetweenAttacks = c.interval;
        attack->attackInClipLength = c.in;
        attack->attackOutClipLength = c.out;
        // The total and the two shares must be kept in step with the clip lengths. No case has
        // both clips empty, so the divisions below are defined.
        attack->totalAnimationLength = c.in + c.out;
        attack->inPercentage = c.in / attack->totalAnimationLength;
        attack->outPercentage = c.out / attack->totalAnimationLength;
        AttackController::Multipliers m = attack->SwingMultipliers();
        EXPECT_EQ(m.apply, c.applied);
        EXPECT_NEAR(m.in, c.inMultiplier, 1e-5f);
        EXPECT_NEAR(m.out, c.outMultiplier, 1e-5f);
    }
}

// Counts the attack events the swing's animation raises.
struct AttackEvents {
    std::vector<std::string> raised;
    AttackEvents() {
        auto& bus = Bus::Instance();
        // The callbacks hold a pointer to this object, so it must not be copied or moved, and it
        // must stay alive while the bus can still raise these events.
        bus.RegisterForEvent<Events::AttackStartedEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext&) { raised.push_back("started"); }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        bus.RegisterForEvent<Events::AttackPerformedEvent>(
            UEM::EventCallback::FromLambda(
                [this](const UEM::EventContext&) { raised.push_back("performed"); }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    }
};

TEST(AttackController, SwingsOnlyWhenMoreThanAnIntervalHasPassedAndTheAnimationTellsTheBus) {
    Arena arena; // the sword swings twice a second
    AttackEvents events;
    EXPECT_FLOAT_EQ(arena.attack->TimeBetweenAttacks, 0.5f);
    // The lock on a single crystal is half the attack interval.
    EXPECT_FLOAT_EQ(arena.attack->TimeToAttackTheSameCrystal, 0.25f);
    // The clock is moved in quarter seconds, which floats hold exactly, so the press at 0.5 s
    // really tests equality with the interval.
    arena.world.test.Frame(0.25);
    arena.Press();
    arena.world.test.Frame(0.25);
    arena.Press(); // exactly one interval after the controller was made
    arena.Steps(1);
    EXPECT_EQ(arena.world.animator->GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_TRUE(events.raised.empty());

    // The step above has moved the time to 0.52 s, just over the interval, and the same press now
    // starts a swing.
    arena.Press();
    arena.Steps(1);
    EXPECT_EQ(arena.world.animator->GetCurrentAnimatorStateInfo().name, "AttackInn");
    EXPECT_EQ(events.raised, std::vector<std::string>{"started"});
    for (int i = 0; i < 12; ++i) { // held presses within the interval are dropped
        arena.Press();
        arena.Steps(1);
    }
    // Thirteen steps, or 0.26 s, have passed since the press, so the wind-up is over and the
    // strike has been reported once.
    EXPECT_EQ(events.raised, (std::vector<std::string>{"started", "performed"})) << "the wind-up took 0.2 s";
    EXPECT_EQ(arena.world.animator->GetCurrentAnimatorStateInfo().name, "AttackOut");
    arena.Steps(20);
    EXPECT_EQ(arena.world.animator->GetCurrentAnimatorStateInfo().name, "Idle");
    // Had one of the held presses been kept for later, a second "started" would have appeared by
    // now.
    EXPECT_EQ(events.raised.size(), 2u);
}

TEST(WeaponAnimationTriggers, AnInterruptedSwingStillReportsItsAttack) {
    Arena arena;
    AttackEvents events;
    // 30 steps are 0.6 s, more than the sword's interval, so the press is accepted.
    arena.Steps(30);
    arena.Press();
    arena.Steps(1);
    // Leaving the wind-up early must itself raise the strike: no step follows, so nothing else
    // could report it.
    arena.world.animator->Play("Idle");
    EXPECT_EQ(events.raised, (std::vector<std::string>{"started", "performed"}));
}

// Gives each test a sturdy crystal and a way to report blade contacts without swinging or touching
// anything.
class HitDetection : public ::testing::Test {
protected:
    Arena arena;
    Crystals::Crystal* crystal = nullptr;
    Engine::Collider* crystalCollider = nullptr;

    HitDetection() {
        // One certain type with 1000 hit points, so that repeated hits do not break the crystal in
        // the middle of a test.
        arena.content.arena->_CrystalTypeChances = {Content::Chance(arena.content.red, 1, 1000)};
        crystal = arena.SpawnCrystal(Vector3(5, 0, 5));
        crystalCollider = crystal->GetComponent<Engine::Collider>();
        // Both times are set by hand to keep the sums simple: after a hit, the same crystal is
        // locked for 0.5 s.
        arena.attack->TimeBetweenAttacks = 1;
        arena.attack->TimeToAttackTheSameCrystal = 0.5f;
    }
    // Raises the contact directly on the weapon's hit event. The hits are recorded before the call
    // returns, so tests can check them without a step. The collider may be null.
    void Contact(Engine::Collider* other, Info::CollisionState state = Info::CollisionState::Enter) {
        auto info = std::make_shared<Info>();
        info->Type = Info::CollisionType::Trigger;
        info->OtherCollider = other;
        info->State = state;
        arena.weaponHit->RaiseEvent(info);
    }
};

TEST_F(HitDetection, ACrystalIsHitOncePerHalfIntervalWhateverTheSwing) {
    Contact(crystalCollider);
    arena.world.test.Frame(0.2);
    // Only 0.2 s into the lock, so this contact and the two after it add nothing.
    Contact(crystalCollider);
    Contact(crystalCollider, Info::CollisionState::Stay);
    Contact(crystalCollider, Info::CollisionState::Exit);
    ASSERT_EQ(arena.hits.size(), 1u);
    const auto& hit = *arena.hits[0];
    EXPECT_EQ(hit.CrystalData.Get(), crystal);
    EXPECT_EQ(hit.WeaponData, arena.weapon);
    EXPECT_FALSE(hit.SpecialHit);
    // NaN is not equal even to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(hit.DirectDamage));
    ASSERT_TRUE(hit.WeaponHitData);
    EXPECT_EQ(hit.WeaponHitData->HitPosition, Vector3::zero()) << "a trigger contact has no point";
    EXPECT_EQ(hit.WeaponHitData->HitNormal, Vector3::zero());

    arena.world.test.Frame(0.4); // 0.6 s after the first hit
    Contact(crystalCollider);
    EXPECT_EQ(arena.hits.size(), 2u);
    EXPECT_EQ(arena.attack->AttackedInfos.size(), 1u) << "the first hit was forgotten";

    // Another crystal is not locked by this one.
    Crystals::Crystal* other = arena.SpawnCrystal(Vector3(8, 0, 5));
    // This comes at the same moment as the last hit on the first crystal, so the lock must be kept
    // per crystal and not for the weapon as a whole.
    Contact(other->GetComponent<Engine::Collider>());
    EXPECT_EQ(arena.hits.size(), 3u);
}

TEST_F(HitDetection, ContactsWithAnythingButACrystalAreIgnored) {
    // Three ways to miss: a collider without a crystal, no collider, and no contact data at all.
    Contact(arena.world.floor->GetComponent<Engine::Collider>());
    Contact(nullptr);
    arena.weaponHit->RaiseEvent(nullptr);
    EXPECT_TRUE(arena.hits.empty());
    // Ignored contacts leave no record either, so they cannot lock anything.
    EXPECT_TRUE(arena.attack->AttackedInfos.empty());
}

TEST_F(HitDetection, ASolidContactCarriesItsPointAndNormal) {
    Engine::Collision report;
    report.collider = crystalCollider;
    report.transform = &crystal->transform();
    report.gameObject = crystal->gameObject();
    Engine::ContactPoint point;
    point.point = Vector3(5, 1, 4.6f);
    point.normal = Vector3(0, 0, -1);
    report.contacts = {point};
    // This test goes through the relay on the sword instead of the fixture's helper, because
    // turning a collision report into contact data is part of what it checks.
    auto* relay = Engine::FindObjectOfType<ColliderTriggerFasade>();
    ASSERT_NE(relay, nullptr) << "the sword is in the hand";
    relay->RaiseCollision(report, Info::CollisionState::Enter);
    ASSERT_EQ(arena.hits.size(), 1u);
    EXPECT_EQ(arena.hits[0]->WeaponHitData->HitPosition, Vector3(5, 1, 4.6f));
    EXPECT_EQ(arena.hits[0]->WeaponHitData->HitNormal, Vector3(0, 0, -1));
}

// Remembers the weapons it is initialised with.
class RecordingSkill : public Weapons::WeaponSkill {
public:
    std::vector<Weapons::WeaponData*> initialised;
    void Initialize(const std::shared_ptr<Weapons::WeaponData>& weapon) override {
        // The base call stores the weapon that the test later reads from weaponData.
        WeaponSkill::Initialize(weapon);
        initialised.push_back(weapon.get());
    }
};

TEST(WeaponController, PutsTheCurrentWeaponInTheHandAndItsSkillsToWork) {
    Arena arena;
    // The hand is found as the parent of the sword's relay, so this line relies on a weapon being
    // held already.
    Engine::GameObject* hand = Engine::FindObjectOfType<ColliderTriggerFasade>()->gameObject()->parent();
    ASSERT_EQ(hand->GetName(), Arena::HandName);
    EXPECT_EQ(hand->childCount(), 1);

    auto axe = CrystalTesting::Weapon(20, 1, arena.weaponHit);
    axe->SetName("Axe");
    auto skill = std::make_shared<RecordingSkill>();
    // The same skill is listed twice on purpose: each entry is initialised, so the weapon is
    // recorded twice.
    axe->Stats()->_Skills = {skill, skill};
    // The value takes a raw pointer, so the local shared pointer has to keep the axe alive. The
    // skills are initialised inside this call, before any step.
    arena.currentWeapon->SetValue(axe.get());
    EXPECT_EQ(skill->initialised, (std::vector<Weapons::WeaponData*>{axe.get(), axe.get()}));
    EXPECT_EQ(skill->weaponData.lock(), axe);
    // The new weapon is added at once, but the old one is counted as gone only after a step.
    arena.Steps(1);
    ASSERT_EQ(hand->childCount(), 1) << "the sword was taken out of the hand";
    EXPECT_EQ(hand->GetChild(0)->GetName(), "Blade");

    // Inactive, it leaves the hand alone.
    auto* controller = Engine::FindObjectOfType<WeaponController>();
    controller->SetEnabled(false);
    arena.currentWeapon->SetValue(arena.weapon.get());
    // Still two: the change made while the controller was disabled did not initialise any skill.
    EXPECT_EQ(skill->initialised.size(), 2u);
    controller->SetEnabled(true);
    EXPECT_EQ(controller->WeaponData(), arena.weapon) << "enabled again, it takes the current weapon at once";
    arena.Steps(1);
    // The axe has left and the sword is back, so the hand again holds exactly one weapon.
    EXPECT_EQ(hand->childCount(), 1);
}

} // namespace MeleeTests
