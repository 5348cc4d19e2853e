/*
 * Applies and disables weapon skill effects directly, with no skill around them, and checks what
 * they leave behind. Stat effects act on the temporary modifiers of the weapon's stats, which the
 * tests read back as a damage figure; movement effects scale shared float values; graphics effects
 * reach the model through a shared reference. In each group the interesting part is the undo:
 * disabling has to work before anything was applied, twice in a row, and after repeated
 * applications.
 */
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStatBaseDamage.h"
#include "gameplay/content/weapons/WeaponStatMultiplyDamage.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/weapons/CumulativeStatModifierEffect.h"
#include "gameplay/weapons/JumpForceEffect.h"
#include "gameplay/weapons/MoveSpeedEffect.h"
#include "gameplay/weapons/StatModifierEffect.h"
#include "gameplay/weapons/WeaponColorChangeEffect.h"
#include "gameplay/weapons/WeaponDecorAnimationSkillEffect.h"
#include "gameplay/weapons/WeaponGraphics.h"
#include "tests/support/TestRuntime.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

using namespace Weapons;
using Modifier = WeaponStats::Modifier;

namespace {

// Gives each test a weapon whose stats hold one permanent entry of 10 base damage, so a damage of
// 10 means that no effect is active. The fixture also counts change notifications in writes.
class WeaponSkillEffectsTest : public ::testing::Test {
public:
    // Public because a test body is a class derived from this one and names the method as
    // &WeaponSkillEffectsTest::Written, which C++ does not allow there for a protected member.
    void Written(float, ValuePrimitive<float>&) { ++writes; }

protected:
    void SetUp() override {
        stats->_Modifiers = {Entry(baseDamage, 10)};
        weapon->SetStats(stats);
    }
    std::shared_ptr<Modifier> Entry(std::shared_ptr<WeaponStat> stat, float amount) const {
        return std::make_shared<Modifier>(std::move(stat), amount);
    }
    // Asks without a crystal type. Permanent and temporary entries both count, so the figure shows
    // at once whether an effect has been applied or taken back.
    float Damage() const { return stats->GetDamage(nullptr); }

    // As the first member it is constructed before the assets below and destroyed after them.
    Testing::TestRuntime test;
    std::shared_ptr<WeaponStat> baseDamage = std::make_shared<WeaponStatBaseDamage>();
    std::shared_ptr<WeaponStat> multiplyDamage = std::make_shared<WeaponStatMultiplyDamage>();
    std::shared_ptr<WeaponStats> stats = std::make_shared<WeaponStats>("stats");
    std::shared_ptr<WeaponData> weapon = std::make_shared<WeaponData>("weapon");
    int writes = 0;
};

TEST_F(WeaponSkillEffectsTest, StatEntriesStackPerApplicationAndOneDisableRemovesEveryCopy) {
    StatModifierEffect effect;
    // Order matters: the addition comes before the doubling, so one application turns 10 into (10
    // + 5) × 2 = 30. Reversed, it would give 10 × 2 + 5 = 25.
    effect.modifiers = {Entry(baseDamage, 5), Entry(multiplyDamage, 2)};
    effect.DisableEffect(); // nothing applied yet
    EXPECT_EQ(Damage(), 10);

    effect.ApplyEffect(weapon);
    EXPECT_EQ(Damage(), 30);
    effect.ApplyEffect(weapon);
    EXPECT_EQ(Damage(), 70) << "((10 + 5) × 2 + 5) × 2";
    EXPECT_EQ(stats->TemporaryModifiers().size(), 4u);

    effect.DisableEffect();
    // The second disable finds nothing left to remove. The permanent entry of 10 has to survive
    // both calls.
    effect.DisableEffect();
    EXPECT_TRUE(stats->TemporaryModifiers().empty());
    EXPECT_EQ(Damage(), 10);
    effect.ApplyEffect(nullptr); // no weapon: nothing to add
    EXPECT_TRUE(effect.modifiersApplied.empty());
}

TEST_F(WeaponSkillEffectsTest, CumulativeStepsBuildUpToTheLastAndStartOverAfterADisable) {
    CumulativeStatModifierEffect effect;
    // Each application adds the next step on top of those already there, and once the last is
    // reached it is added again: 10 + 1 = 11, + 2 = 13, + 4 = 17, then + 4 twice more for 21 and
    // 25.
    effect.steps = {Entry(baseDamage, 1), Entry(baseDamage, 2), Entry(baseDamage, 4)};
    std::vector<float> damages;
    for (int application = 0; application < 5; ++application) {
        effect.ApplyEffect(weapon);
        damages.push_back(Damage());
    }
    EXPECT_EQ(damages, (std::vector<float>{11, 13, 17, 21, 25})) << "S0, S1, S2, S2, S2";

    effect.DisableEffect();
    EXPECT_EQ(Damage(), 10);
    // -1 stands for no step taken yet, so the next application begins with the first step and
    // gives 10 + 1 = 11 again.
    EXPECT_EQ(effect.currentStep, -1);
    effect.ApplyEffect(weapon);
    EXPECT_EQ(Damage(), 11);

    CumulativeStatModifierEffect empty;
    empty.ApplyEffect(weapon);
    empty.DisableEffect();
    // Still 11 from the first effect: an effect without steps neither adds an entry nor removes
    // those of another effect on the same stats.
    EXPECT_EQ(Damage(), 11);
    EXPECT_EQ(empty.GetDescription(), "") << "no first step: the base text as it is";
}

TEST_F(WeaponSkillEffectsTest, MovementValuesAreScaledOnceAndGivenBackAsTheyWere) {
    auto jumpPower = std::make_shared<FloatValue>(7.3f, "JumpPower");
    auto glidingGravity = std::make_shared<FloatValue>(-3.1f, "GlidingGravity");
    // Listens to the jump power only; changes of the gliding gravity are not counted in writes.
    jumpPower->OnValueChange.Add(ValuePrimitive<float>::ChangeCallback::Bind(this, &WeaponSkillEffectsTest::Written));
    JumpForceEffect jump;
    jump.jumpPower = jumpPower;
    jump.jumpPowerMultiplier = 1.3f;
    jump.glidingGravity = glidingGravity;
    jump.glidingGravityMultiplier = 0.7f;

    jump.DisableEffect(); // nothing applied yet
    jump.ApplyEffect(weapon);
    jump.ApplyEffect(weapon); // no stacking
    EXPECT_FLOAT_EQ(jumpPower->Value(), 7.3f * 1.3f);
    EXPECT_FLOAT_EQ(glidingGravity->Value(), -3.1f * 0.7f);
    // Each round disables twice and applies once, yet only the first disable and the apply may
    // change the value. The factors 1.3 and 0.7 are not exact in binary, so multiplying and
    // dividing 200 times could drift; the exact comparisons below rule that out.
    for (int landing = 0; landing < 200; ++landing) {
        jump.DisableEffect();
        jump.DisableEffect();
        jump.ApplyEffect(weapon);
    }
    jump.DisableEffect();
    EXPECT_EQ(jumpPower->Value(), 7.3f) << "exactly, however many jumps";
    EXPECT_EQ(glidingGravity->Value(), -3.1f);
    // One write for the first apply, two for each of the 200 rounds and one for the last disable:
    // 1 + 400 + 1 = 402. The repeated calls add none.
    EXPECT_EQ(writes, 2 * 201) << "every change goes through the notifying setter";

    // Another writer in between: the value is divided back.
    MoveSpeedEffect move;
    auto moveSpeed = std::make_shared<FloatValue>(4, "MoveSpeed");
    move.moveSpeed = moveSpeed;
    move.moveSpeedMultiplier = 2;
    move.ApplyEffect(weapon);
    // The effect had made 4 into 8. As the value is now 10, writing back 4 would throw away the
    // other writer's change, so the effect takes out its own factor instead: 10 / 2 = 5.
    moveSpeed->SetValue(10);
    move.DisableEffect();
    EXPECT_EQ(moveSpeed->Value(), 5);
}

TEST_F(WeaponSkillEffectsTest, AMultiplierNotAboveZeroLeavesItsValueAloneWithAWarning) {
    // NaN fails every ordered comparison, so a test for "not above 0" has to catch it as well as
    // zero and negative numbers.
    for (float multiplier : {0.0f, -1.5f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(multiplier);
        Testing::LogCapture log;
        auto jumpPower = std::make_shared<FloatValue>(8, "JumpPower");
        auto glidingGravity = std::make_shared<FloatValue>(-2, "GlidingGravity");
        JumpForceEffect jump("Spring boots");
        jump.jumpPower = jumpPower;
        jump.jumpPowerMultiplier = multiplier;
        jump.glidingGravity = glidingGravity;
        jump.glidingGravityMultiplier = 0.5f;
        jump.ApplyEffect(weapon);
        EXPECT_EQ(jumpPower->Value(), 8);
        EXPECT_EQ(glidingGravity->Value(), -1) << "the usable multiplier still applies";
        jump.DisableEffect();
        // The disable must not undo a factor that was never applied; dividing by 0 or NaN here
        // would ruin the value.
        EXPECT_EQ(jumpPower->Value(), 8);
        EXPECT_EQ(glidingGravity->Value(), -2);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                                 "Effect \"Spring boots\" leaves JumpPower alone: its multiplier is not above 0"));
    }
}

TEST_F(WeaponSkillEffectsTest, MovementEffectsDescribeTheirPercentsWithTheFallbackTexts) {
    struct Case {
        float jump, glide;
        const char* text;
    };
    // The percent is the distance of the multiplier from 1, and a multiplier of 1 adds no text.
    // For gliding, a larger factor means faster falling. No float values are assigned, so the text
    // depends on the multipliers alone.
    for (const Case& c : {Case{1.2f, 1, "20% HIGHER JUMPS"},
                          Case{0.8f, 1.5f, "20% LOWER JUMPS , 50% FASTER FALLING"},
                          Case{1, 0.5f, "50% SLOWER FALLING"},
                          Case{1, 1, ""}}) {
        JumpForceEffect jump;
        jump.jumpPowerMultiplier = c.jump;
        jump.glidingGravityMultiplier = c.glide;
        EXPECT_EQ(jump.GetDescription(), c.text);
    }
    struct MoveCase {
        float multiplier;
        const char* text;
    };
    for (const MoveCase& c :
         {MoveCase{0.75f, "25% SLOWER MOVE SPEED"}, MoveCase{1.3f, "30% FASTER MOVE SPEED"}, MoveCase{1, ""}}) {
        MoveSpeedEffect move;
        move.moveSpeedMultiplier = c.multiplier;
        EXPECT_EQ(move.GetDescription(), c.text);
    }
}

TEST_F(WeaponSkillEffectsTest, TheModelInHandIsRecolouredAndItsDetailsSwitchedWhileApplied) {
    auto paint = std::make_shared<Engine::Material>("Blade paint");
    paint->SetColor("_Glow", Engine::Color(0, 0, 0, 1));
    Engine::GameObject* model = Engine::GameObject::Create("Blade");
    auto* graphics = model->AddComponent<WeaponGraphics>();
    for (const char* part : {"Edge", "Hilt"}) {
        auto* renderer = Engine::GameObject::Create(part, model)->AddComponent<Engine::MeshRenderer>();
        // Both parts share one material, so a colour written to the shared asset instead of the
        // renderer's own copy would show up in paint.
        renderer->SetSharedMaterial(paint);
        graphics->renderers.push_back(renderer);
    }
    auto details = std::make_shared<Engine::AnimatorController>("details");
    details->AddParameter("Spin", Engine::AnimatorControllerParameterType::Bool);
    details->AddState("Still");
    auto* animator = model->AddComponent<Engine::Animator>();
    animator->SetController(details);
    graphics->detailAnimator = animator;
    auto inHand = std::make_shared<ReferenceValue>("WeaponGraphics");

    WeaponColorChangeEffect glow;
    glow.weaponGraphics = inHand;
    glow.colorNames = {"_Glow", "_Color"};
    glow.enabledColor = Engine::Color(1, 0.5f, 0, 1);
    glow.disabledColor = Engine::Color(0.2f, 0.2f, 0.2f, 1);
    WeaponDecorAnimationSkillEffect spin;
    spin.weaponGraphics = inHand;
    spin.boolParameter = "Spin";

    // The reference is still empty. Both effects have to accept that, as a skill may fire while no
    // model is in the hand.
    glow.ApplyEffect(weapon); // nothing in hand yet
    spin.ApplyEffect(weapon);
    EXPECT_EQ(paint->GetColor("_Glow"), Engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(animator->GetBool("Spin"));

    inHand->SetValue(graphics);
    glow.ApplyEffect(weapon);
    spin.ApplyEffect(weapon);
    for (const auto& renderer : graphics->Renderers()) {
        EXPECT_EQ(renderer->material()->GetColor("_Glow"), glow.enabledColor);
        EXPECT_EQ(renderer->material()->GetColor("_Color"), glow.enabledColor);
    }
    EXPECT_EQ(paint->GetColor("_Glow"), Engine::Color(0, 0, 0, 1)) << "each renderer's own copy";
    EXPECT_TRUE(animator->GetBool("Spin"));

    glow.DisableEffect();
    spin.DisableEffect();
    // Disabling writes the configured disabled colour; it does not bring back the black the
    // material started with.
    EXPECT_EQ(graphics->Renderers()[1]->material()->GetColor("_Glow"), glow.disabledColor);
    EXPECT_FALSE(animator->GetBool("Spin"));
    EXPECT_EQ(glow.GetDescription(), "");
    EXPECT_EQ(spin.GetDescription(), "");
}

} // namespace
