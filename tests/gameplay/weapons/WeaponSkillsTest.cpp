/*
 * Drives weapon skills through the event bus, through propagators or by calling them directly, and
 * records what reaches their effects and the audio. A skill is listed in the weapon's stats,
 * initialised with the weapon to register for its triggers, and applies its effects when one
 * fires. The match result or a deactivation event disposes it, which disables the effects and ends
 * the registrations until the next Initialize. Timed skills also disable themselves after a run.
 * The skills of a test share one effect and one log, so tests with several rounds dispose the old
 * skill and reset the records.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/BoolValue.h"
#include "core/events/values/EventPropagator.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/weapons/EveryXAttackSkill.h"
#include "gameplay/weapons/OnCrystalDestroyedSkill.h"
#include "gameplay/weapons/OnGameEndedSkill.h"
#include "gameplay/weapons/OnGameStartedSkill.h"
#include "gameplay/weapons/OnJumpSkill.h"
#include "gameplay/weapons/SoftMulitplierSkill.h"
#include "gameplay/weapons/WeaponSkillEffect.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Weapons;
using Bus = UEM::UniversalEventsMagistral;

namespace {

// Counts what its skill does to it, in one log shared by the effects of a test.
class RecordingEffect : public WeaponSkillEffect {
public:
    // Keeps a reference, so the log has to outlive the effect.
    explicit RecordingEffect(std::vector<std::string>& log) : log(log) {}

    void ApplyEffect(const std::shared_ptr<WeaponData>& weapon) override {
        ++applied;
        lastWeapon = weapon.get();
        log.push_back("apply");
    }
    // The overload that receives the triggering event. It logs "hear" apart from "apply", which
    // lets a test check the order of the two calls.
    void ApplyEffect(const UEM::EventContext& context) override {
        heard = context.Type().Name();
        log.push_back("hear");
    }
    void DisableEffect() override {
        ++disabled;
        log.push_back("disable");
    }

    std::vector<std::string>& log;
    int applied = 0;
    int disabled = 0;
    const WeaponData* lastWeapon = nullptr;
    std::string heard;
};

// Sets up the managers with three named skill clips, a recorder for the voices that are started,
// and a weapon with empty stats. Nothing is registered on the bus for a skill until a test calls
// Initialize.
class WeaponSkillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoreTesting::LoadManagers([](Engine::GameObject* container) {
            auto* audio = CoreTesting::AddManager<AudioManager>(container);
            AudioTesting::AddGroup(*audio, false,
                                   {{"weaponSkill", AudioTesting::Clip(0.5f, "weaponSkill")},
                                    {"weaponSkillEnd", AudioTesting::Clip(0.5f, "weaponSkillEnd")}});
            AudioTesting::AddGroup(*audio, true, {{"weaponSkillLoop", AudioTesting::Clip(2, "weaponSkillLoop")}});
        });
        recorder = AudioTesting::InstallRecorder();
        weapon->SetStats(stats);
    }

    // A skill of the weapon with the recording effect.
    template <class Skill> std::shared_ptr<Skill> Listed() {
        auto skill = std::make_shared<Skill>();
        skill->effects = {effect};
        stats->_Skills.push_back(skill);
        return skill;
    }
    // The names of the clips started since the last ForgetSounds, and whether each loop is still
    // playing.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (size_t i = soundsFrom; i < recorder->voices.size(); ++i) {
            const auto& voice = recorder->voices[i];
            // A loop that has been stopped appears under its bare name. An expected list without
            // the suffix therefore also proves that the loop ended.
            names.push_back(voice.clip->GetName() + (voice.loop && !voice.stopped ? " (looping)" : ""));
        }
        return names;
    }
    template <class Payload, class... Args> static void Raise(Args&&... args) {
        Bus::Instance().RaiseEvent<Payload>(std::make_shared<Payload>(std::forward<Args>(args)...), nullptr,
                                            Bus::EventLifeTime::OneTime);
    }
    // Moves the starting index instead of clearing the recorder, so earlier voices stay recorded
    // but drop out of Sounds.
    void ForgetSounds() { soundsFrom = recorder->voices.size(); }
    static void Attack() { Raise<Events::AttackPerformedEvent>(); }
    // Also serves as clean-up between rounds: it disposes the skill under test, which would
    // otherwise go on reacting and change the shared counters.
    static void MatchResult() { Raise<Events::GameEndedEvent>(Events::GameEndedFields{.won = true}); }

    Testing::TestRuntime test;
    AudioTesting::ClipRecorder* recorder = nullptr;
    size_t soundsFrom = 0;
    // Declared before the effect, which holds a reference to it, so it is constructed earlier and
    // destroyed later.
    std::vector<std::string> log;
    std::shared_ptr<RecordingEffect> effect = std::make_shared<RecordingEffect>(log);
    std::shared_ptr<WeaponStats> stats = std::make_shared<WeaponStats>("stats");
    std::shared_ptr<WeaponData> weapon = std::make_shared<WeaponData>("weapon");
};

TEST_F(WeaponSkillsTest, ATimedSkillRetriggeredDuringItsRunEndsOnceAtTheLaterDeadline) {
    struct Case {
        const char* name;
        float duration;
        std::vector<double> triggers; // seconds from the start
        std::vector<double> ends;     // when the effects are disabled
    };
    // A trigger during a run adds a whole duration to the deadline; it does not restart the time
    // from that moment. With 5 s and triggers at 0 and 3 the end is 5 + 5 = 10, not 3 + 5 = 8;
    // three triggers of 2 s end at 6. After the end a trigger opens a new run, so one at 3 with 2
    // s ends at 5.
    for (const Case& c : {
             Case{"one trigger", 5, {0}, {5}},
             Case{"again at 3 s", 5, {0, 3}, {10}},
             Case{"twice more during the run", 2, {0, 0.5, 1.5}, {6}},
             Case{"again after the end: a second run", 2, {0, 3}, {2, 5}},
         }) {
        SCOPED_TRACE(c.name);
        log.clear();
        ForgetSounds();
        effect->applied = effect->disabled = 0;
        auto skill = Listed<OnGameEndedSkill>();
        skill->isTimed = true;
        skill->duration = c.duration;
        skill->Initialize(weapon);

        double now = 0;
        size_t nextTrigger = 0;
        std::vector<double> ends;
        int runs = 0;
        // Goes on for one second past the last expected end, so that a surplus disable would be
        // caught too.
        while (now < c.ends.back() + 1) {
            // now is a sum of many 0.01 steps and may land just below a trigger time; the small
            // margin keeps such a trigger from slipping to the next frame.
            while (nextTrigger < c.triggers.size() && c.triggers[nextTrigger] <= now + 1e-9) {
                // Has to be read before ApplyEffects, which starts the routine. An empty routine
                // means this trigger opens a new run, while a running one means it merely extends
                // it.
                runs += skill->disableRoutine ? 0 : 1;
                skill->ApplyEffects();
                ++nextTrigger;
            }
            int disabledBefore = effect->disabled;
            test.Frame(0.01);
            now += 0.01;
            if (effect->disabled > disabledBefore) {
                ends.push_back(now);
            }
        }
        ASSERT_EQ(ends.size(), c.ends.size());
        for (size_t i = 0; i < ends.size(); ++i) {
            // Allows two frames of 0.01 s, as an end can only be noticed on a frame boundary.
            EXPECT_NEAR(ends[i], c.ends[i], 0.02);
        }
        EXPECT_EQ(effect->applied, int(c.triggers.size())) << "every trigger applies the effects";
        EXPECT_EQ(effect->lastWeapon, weapon.get());
        std::vector<std::string> sounds;
        for (int run = 0; run < runs; ++run) {
            // Triggers that extend a run add no sounds, so the list grows with the runs and not
            // with the triggers. The loop's bare name means it was stopped.
            sounds.insert(sounds.end(), {"weaponSkill", "weaponSkillLoop", "weaponSkillEnd"});
        }
        EXPECT_EQ(Sounds(), sounds) << "one start, a loop stopped at the end and one end sound per run";
        EXPECT_FALSE(skill->disableRoutine);
        // This loop raises no match result, so the skill is disposed by hand before the next case
        // lists a new one.
        skill->Dispose(UEM::EventObjectPtr());
        stats->_Skills.clear();
    }
}

TEST_F(WeaponSkillsTest, ATimedSkillWithoutDurationEndsAsSoonAsItStarts) {
    auto skill = Listed<OnGameEndedSkill>();
    skill->isTimed = true;
    skill->Initialize(weapon);
    skill->ApplyEffects();
    // No frame has run since the trigger, so the disable must happen inside ApplyEffects itself.
    EXPECT_EQ(log, (std::vector<std::string>{"apply", "disable"}));
    EXPECT_FALSE(skill->disableRoutine);
    skill->ApplyEffects(); // and again: no run was left behind
    EXPECT_EQ(effect->disabled, 2);
}

TEST_F(WeaponSkillsTest, AnEveryXAttacksSkillWithChanceOneFiresOnEachXthAttack) {
    struct Case {
        int32_t requiredAttacks;
        std::vector<int> firing; // attack numbers, from 1
    };
    // Twelve attacks are made in each case, so with 5 the last two are counted but fire nothing. A
    // requirement of 0 acts like 1 and fires on each attack.
    for (const Case& c : {
             Case{3, {3, 6, 9, 12}},
             Case{5, {5, 10}},
             Case{2, {2, 4, 6, 8, 10, 12}},
             Case{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
             Case{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
         }) {
        SCOPED_TRACE(c.requiredAttacks);
        effect->applied = 0;
        auto skill = Listed<EveryXAttackSkill>();
        skill->requiredAttacks = c.requiredAttacks;
        skill->Initialize(weapon);
        std::vector<int> firing;
        for (int attack = 1; attack <= 12; ++attack) {
            int before = effect->applied;
            Attack();
            if (effect->applied > before) {
                firing.push_back(attack);
            }
        }
        EXPECT_EQ(firing, c.firing);
        // Without this the old skill would still hear the attacks of the next case and raise the
        // same applied counter.
        MatchResult();
        stats->_Skills.clear();
    }
}

TEST_F(WeaponSkillsTest, AnEveryXAttacksCandidateThatLosesItsDrawStillRestartsTheCount) {
    auto skill = Listed<EveryXAttackSkill>();
    skill->requiredAttacks = 3;
    skill->chance = 0; // applies only on a draw of exactly 0
    skill->Initialize(weapon);
    // Thirty attacks at three per candidate make ten draws, all of them lost. A full count of 3
    // afterwards shows that the count restarts on a lost draw as well.
    for (int attack = 0; attack < 30; ++attack) {
        Attack();
    }
    EXPECT_EQ(effect->applied, 0);
    EXPECT_EQ(skill->attacksLeft, 3);

    // With a certain draw the next firing still takes three fresh attacks; the ten lost candidates
    // leave no credit behind.
    skill->chance = 1;
    Attack();
    Attack();
    EXPECT_EQ(effect->applied, 0);
    Attack();
    EXPECT_EQ(effect->applied, 1);
}

TEST_F(WeaponSkillsTest, TheMatchResultDisposesTheSkillUntilItIsInitialisedAgain) {
    auto activation = std::make_shared<EventPropagator>("activation");
    auto skill = Listed<EveryXAttackSkill>();
    skill->requiredAttacks = 2;
    skill->activationEvent = activation;
    skill->Initialize(weapon);
    // Were the bus registration doubled, the single attack below would count as two, reach the
    // requirement of 2 and fire at once.
    skill->Initialize(weapon); // a second spawn of the weapon registers nothing twice

    Attack();
    EXPECT_EQ(effect->applied, 0) << "one attack counts once";
    activation->RaiseEvent(); // counts as an attack
    EXPECT_EQ(effect->applied, 1);

    MatchResult();
    EXPECT_EQ(effect->disabled, 1);
    // The skill is not timed, so there is a start and an end sound but no loop between them.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"weaponSkill", "weaponSkillEnd"}));
    // Eight triggers in all, which would fire a live skill four times.
    for (int attack = 0; attack < 4; ++attack) {
        Attack();
        activation->RaiseEvent();
    }
    MatchResult();
    EXPECT_EQ(effect->applied, 1) << "nothing reaches a disposed skill";
    EXPECT_EQ(effect->disabled, 1);

    skill->Initialize(weapon);
    Attack();
    Attack();
    EXPECT_EQ(effect->applied, 2);
}

TEST_F(WeaponSkillsTest, TheDeactivationEventDisposesATimedRunThatStillEndsByItself) {
    auto deactivation = std::make_shared<EventPropagator>("deactivation");
    auto skill = Listed<OnGameEndedSkill>();
    skill->isTimed = true;
    skill->duration = 1;
    skill->deactivationEvent = deactivation;
    skill->Initialize(weapon);
    skill->ApplyEffects();

    // Disposal disables the effects at once but leaves the running routine alone, which is why a
    // second disable follows when the 1 s is over. Effects therefore have to accept being disabled
    // twice.
    deactivation->RaiseEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"apply", "disable"}));
    deactivation->RaiseEvent();
    EXPECT_EQ(effect->disabled, 1) << "the registration went with the disposal";
    test.Run(1.1);
    EXPECT_EQ(effect->disabled, 2) << "the run ends on its own, disabling once more";
    EXPECT_FALSE(skill->disableRoutine);
}

TEST_F(WeaponSkillsTest, KindsApplyOnTheirOwnTriggers) {
    auto started = Listed<OnGameStartedSkill>();
    started->Initialize(weapon);
    Raise<Events::StartGameEvent>(Events::StartGameFields{});
    EXPECT_EQ(log, (std::vector<std::string>{"apply"}));
    MatchResult();
    stats->_Skills.clear();

    // The disposal above logged a disable of its own, which would otherwise stand at the head of
    // the next list.
    log.clear();
    auto destroyed = Listed<OnCrystalDestroyedSkill>();
    destroyed->Initialize(weapon);
    Raise<Events::CrystalDieEvent>(weapon, nullptr);
    Raise<Events::CrystalDieEvent>(weapon, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"hear", "apply", "hear", "apply"})) << "the effects hear the death first";
    EXPECT_EQ(effect->heard, "CrystalDieEvent");
    MatchResult();
    stats->_Skills.clear();

    log.clear();
    // Starts on the ground. Initialize must not take this first value for a landing, as the log
    // below begins with the take-off.
    auto grounded = std::make_shared<BoolValue>(true);
    auto jump = Listed<OnJumpSkill>();
    jump->isGrounded = grounded;
    jump->Initialize(weapon);
    grounded->SetValue(false);
    grounded->SetValue(true);
    grounded->SetValue(true); // a landing without a take-off still ends
    EXPECT_EQ(log, (std::vector<std::string>{"apply", "disable", "disable"}));
    // Drops the sounds of the jump, so that the list below holds just the end sound of the
    // disposal.
    ForgetSounds();
    MatchResult();
    grounded->SetValue(false);
    EXPECT_EQ(log.back(), "disable") << "disposed: take-offs are not heard";
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"weaponSkillEnd"}));
}

TEST_F(WeaponSkillsTest, ASoftMultiplierSkillTakesNoPartInTheMatch) {
    auto soft = Listed<SoftMulitplierSkill>();
    soft->softMultiplier = 1.5f;
    // The skill carries the recording effect, yet neither the attack nor the match result may
    // touch it or play a sound. Its factor is read through the stats instead.
    soft->Initialize(weapon);
    Attack();
    MatchResult();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(stats->GetSoftMultiplier(), 1.5f);
}

} // namespace
