/*
 * Turns JSON lists of weapon skill effects and skills into a catalogue and checks the objects that
 * come out, the log and the behaviour in use. The fixture supplies what the entries refer to by
 * name: weapon stats, shared values and events, and a registered template. Effects and skills are
 * read in one call, and skills point to effects by name, so a refused effect also takes down a
 * skill that uses it. One test applies two skills to a weapon and raises the shared reset event to
 * see their changes undone. The others feed in bad entries, or leave the reset event out, and
 * compare the exact log texts.
 */
#include "gameplay/weapons/SkillCatalogue.h"

#include "core/events/values/BoolValue.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStatBaseDamage.h"
#include "gameplay/content/weapons/WeaponStatMultiplyDamage.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/weapons/CrystalDestroyedSpecialEffect.h"
#include "gameplay/weapons/CumulativeStatModifierEffect.h"
#include "gameplay/weapons/EveryXAttackSkill.h"
#include "gameplay/weapons/JumpForceEffect.h"
#include "gameplay/weapons/MoveSpeedEffect.h"
#include "gameplay/weapons/OnJumpSkill.h"
#include "gameplay/weapons/SoftMulitplierSkill.h"
#include "gameplay/weapons/SpecialAttackEffect.h"
#include "gameplay/weapons/StatModifierEffect.h"
#include "gameplay/weapons/WeaponColorChangeEffect.h"
#include "gameplay/weapons/WeaponDecorAnimationSkillEffect.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Weapons;
using Common::Utils::Json;

namespace {

// The order matters: the tests pick effects by position, with Springs at 2, Glow at 4, Twirl at 5,
// Bolt at 6 and Burst at 7, so new entries belong at the end. Some gaps are deliberate: Bolt gives
// no poolInitSize and Glow's enabledColor has no fourth number, which shows the values filled in
// for them.
const Json Effects = Json::parse(R"([
    {"name": "Sharpen", "kind": "StatModifier", "TranslationKey": "effect.sharpen",
     "modifiers": [{"stat": "DamageMultiplier", "amount": 1.5}]},
    {"name": "Momentum", "kind": "CumulativeStatModifier", "steps": [{"stat": "Damage", "amount": 1}, {"stat": "Damage", "amount": 2}]},
    {"name": "Springs", "kind": "JumpForce", "jumpPower": "JumpPower", "jumpPowerMultiplier": 1.25,
     "glidingGravity": "GlidingGravity", "glidingGravityMultiplier": 0.5},
    {"name": "Sprint", "kind": "MoveSpeed", "moveSpeed": "PlayerSpeed", "moveSpeedMultiplier": 1.2},
    {"name": "Glow", "kind": "WeaponColorChange", "weaponGraphics": "WeaponGraphics", "colorNames": ["_Glow"],
     "enabledColor": [1, 0.5, 0], "disabledColor": [0, 0, 0, 0.5]},
    {"name": "Twirl", "kind": "WeaponDecorAnimation", "weaponGraphics": "WeaponGraphics", "boolParameter": "Spin"},
    {"name": "Bolt", "kind": "SpecialAttack", "SpawnPoint": "WeaponGraphics", "baseDamageMultiplier": 2,
     "specialHitTemplate": "Tests/Bolt", "spawnOffset": 0.5},
    {"name": "Burst", "kind": "CrystalDestroyedSpecial", "specialHitTemplate": "Tests/Bolt", "poolInitSize": 2}
])");

// Sharpen is listed by both Frenzy, at index 0, and Rampage, at index 1, so the tests can check
// that the two skills hold the same object. Toll lists no effects and Finale names its own
// activation event.
const Json Skills = Json::parse(R"([
    {"name": "Frenzy", "kind": "EveryXAttack", "requiredAttacks": 4, "chance": 0.5, "effects": ["Sharpen"],
     "isTimed": true, "duration": 3, "TranslationKey": "skill.frenzy",
     "modifiers": [{"stat": "DamageMultiplier", "amount": 2, "chance": 0.25}]},
    {"name": "Rampage", "kind": "OnCrystalDestroyed", "effects": ["Momentum", "Sharpen"]},
    {"name": "Warm-up", "kind": "OnGameStarted", "effects": ["Sprint"]},
    {"name": "Finale", "kind": "OnGameEnded", "activationEvent": "GameEnded", "forceEmptyDescription": true},
    {"name": "Leap", "kind": "OnJump", "effects": ["Springs"]},
    {"name": "Toll", "kind": "SoftMultiplier", "softMultiplier": 1.2}
])");

// Members are initialised in the order they are declared, and the later ones rely on the earlier
// ones, so keep the order when adding to them.
class SkillCatalogueTest : public ::testing::Test {
protected:
    // An unlisted name gives null, which is how the catalogue learns that a shared asset is
    // unknown.
    std::shared_ptr<Engine::Asset> Shared(const std::string& name) const {
        auto found = shared.find(name);
        return found == shared.end() ? nullptr : found->second;
    }
    // The lookup goes through the fixture's map at the time of the call, so a test can change the
    // map first and have the change count.
    SkillCatalogue Read(const Json& effects, const Json& skills) const {
        return SkillCatalogue::Read(effects, skills, stats,
                                    [this](const std::string& name) { return Shared(name); });
    }

    // Only "Tests/Bolt" is registered here. The refusal case for a missing template relies on
    // "Tests/None" staying unregistered.
    void SetUp() override {
        Engine::Resources::RegisterPrefab("Tests/Bolt", [](Engine::GameObject* parent) {
            return Engine::GameObject::Create("Bolt", parent);
        });
    }

    // Declared first so that it is built before the assets below and destroyed after them.
    Testing::TestRuntime test;
    // JSON entries name these by the strings given here. Index 1 is the multiplier that Frenzy's
    // modifier must resolve to, and no stat may be called "Luck", which a refusal case uses as an
    // unknown name.
    std::vector<std::shared_ptr<WeaponStat>> stats{std::make_shared<WeaponStatBaseDamage>("Damage"),
                                                   std::make_shared<WeaponStatMultiplyDamage>("DamageMultiplier")};
    // This and resetMatch are the same objects as in the map below, kept under their concrete
    // types so that tests can read the value and raise the event without a cast.
    std::shared_ptr<FloatValue> jumpPower = std::make_shared<FloatValue>(10, "JumpPower");
    std::shared_ptr<EventPropagator> resetMatch = std::make_shared<EventPropagator>("ResetMatch");
    // The keys are the names used in the JSON. IsGrounded doubles as the asset of the wrong type
    // in the refusal cases, where a move speed effect names it.
    std::map<std::string, std::shared_ptr<Engine::Asset>> shared{
        {"JumpPower", jumpPower},
        {"GlidingGravity", std::make_shared<FloatValue>(2, "GlidingGravity")},
        {"PlayerSpeed", std::make_shared<FloatValue>(6, "PlayerSpeed")},
        {"IsGrounded", std::make_shared<BoolValue>(true, "IsGrounded")},
        {"GameEnded", std::make_shared<EventPropagator>("GameEnded")},
        {"WeaponGraphics", std::make_shared<ReferenceValue>("WeaponGraphics")},
        {"ResetMatch", resetMatch}};
};

TEST_F(SkillCatalogueTest, EffectsAndSkillsOfEveryKindAreReadAndSharedByName) {
    // Capturing starts before the read, so the empty log shows that none of the entries drew a
    // message.
    Testing::LogCapture log;
    SkillCatalogue catalogue = Read(Effects, Skills);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(catalogue.effects.size(), 8u);
    ASSERT_EQ(catalogue.skills.size(), 6u);

    // The cast gives null if the kind was mapped to another class, so the assertion checks the
    // mapping before the fields are read.
    auto frenzy = std::dynamic_pointer_cast<EveryXAttackSkill>(catalogue.FindSkill("Frenzy"));
    ASSERT_TRUE(frenzy);
    EXPECT_EQ(frenzy->requiredAttacks, 4);
    EXPECT_EQ(frenzy->chance, 0.5f);
    EXPECT_TRUE(frenzy->isTimed);
    EXPECT_EQ(frenzy->duration, 3);
    EXPECT_EQ(frenzy->TranslationKey, "skill.frenzy");
    ASSERT_EQ(frenzy->modifiers.size(), 1u);
    // Compares pointers, so the modifier must hold the very stat that was passed in, not an equal
    // copy.
    EXPECT_EQ(frenzy->modifiers[0].Stat(), stats[1]);
    EXPECT_EQ(frenzy->modifiers[0].chance, 0.25f);
    EXPECT_EQ(frenzy->effects[0], catalogue.FindSkill("Rampage")->effects[1]) << "one shared effect";
    // Frenzy's entry names no deactivation event; the reader attaches the shared "ResetMatch" by
    // itself.
    EXPECT_EQ(frenzy->deactivationEvent, resetMatch);

    auto springs = std::dynamic_pointer_cast<JumpForceEffect>(catalogue.effects[2]);
    ASSERT_TRUE(springs);
    EXPECT_EQ(springs->jumpPower, jumpPower);
    EXPECT_EQ(springs->glidingGravityMultiplier, 0.5f);
    EXPECT_EQ(std::dynamic_pointer_cast<OnJumpSkill>(catalogue.FindSkill("Leap"))->isGrounded, Shared("IsGrounded"));
    EXPECT_EQ(catalogue.FindSkill("Finale")->activationEvent, Shared("GameEnded"));
    EXPECT_EQ(std::dynamic_pointer_cast<SoftMulitplierSkill>(catalogue.FindSkill("Toll"))->softMultiplier, 1.2f);
    EXPECT_FALSE(catalogue.FindSkill("Nothing"));

    auto glow = std::dynamic_pointer_cast<WeaponColorChangeEffect>(catalogue.effects[4]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->enabledColor, Engine::Color(1, 0.5f, 0, 1)) << "three numbers: opaque";
    EXPECT_EQ(glow->disabledColor, Engine::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(std::dynamic_pointer_cast<WeaponDecorAnimationSkillEffect>(catalogue.effects[5])->boolParameter, "Spin");
    auto bolt = std::dynamic_pointer_cast<SpecialAttackEffect>(catalogue.effects[6]);
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bolt->SpawnPoint, Shared("WeaponGraphics"));
    EXPECT_EQ(bolt->baseDamageMultiplier, 2);
    EXPECT_EQ(bolt->spawnOffset, 0.5f);
    EXPECT_EQ(bolt->poolInitSize, 8) << "the kind's own pool size";
    EXPECT_TRUE(bolt->specialHitTemplate);
    EXPECT_EQ(std::dynamic_pointer_cast<CrystalDestroyedSpecialEffect>(catalogue.effects[7])->poolInitSize, 2);
}

TEST_F(SkillCatalogueTest, TheMatchsResetEventUndoesWhatASkillApplied) {
    SkillCatalogue catalogue = Read(Effects, Skills);
    // Hides the fixture's stat list of the same name from here on. The catalogue above was already
    // read with that list.
    auto stats = std::make_shared<WeaponStats>("stats");
    auto weapon = std::make_shared<WeaponData>("weapon");
    weapon->SetStats(stats);
    const std::vector<std::shared_ptr<WeaponSkill>> skills = {catalogue.FindSkill("Leap"),
                                                              catalogue.FindSkill("Rampage")};
    // The weapon lists the skills before they are initialised with it, and each one is initialised
    // before its effects are applied.
    stats->_Skills.assign(skills.begin(), skills.end());
    for (const auto& skill : skills) {
        skill->Initialize(weapon);
        skill->ApplyEffects();
    }
    // Leap's Springs effect multiplies the shared jump power: 10 * 1.25 = 12.5. These figures are
    // exact in binary, so plain equality is enough.
    EXPECT_EQ(jumpPower->Value(), 12.5f);
    // One step of Momentum plus Sharpen's single modifier. Both Momentum steps at once would make
    // 3, and Leap adds none because it changes shared values instead.
    EXPECT_EQ(stats->TemporaryModifiers().size(), 2u);

    resetMatch->RaiseEvent(); // an abandoned match
    EXPECT_EQ(jumpPower->Value(), 10);
    EXPECT_TRUE(stats->TemporaryModifiers().empty());
    // The value starts out true, so this is a real change, the one that would set Leap off. Jump
    // power staying at 10 rather than going back to 12.5 shows that the skill no longer reacts.
    std::dynamic_pointer_cast<BoolValue>(Shared("IsGrounded"))->SetValue(false); // its trigger is gone
    EXPECT_EQ(jumpPower->Value(), 10);
}

TEST_F(SkillCatalogueTest, FiguresThatCannotWorkAreRefusedWithAWarningNamingTheEntry) {
    struct Case {
        const char* effects;
        const char* skills;
        // Warning goes with a number out of range, and Error with a name, kind or shape that
        // cannot be resolved. All messages of a case share one level, so the skill refused because
        // of its effect is expected at the effect's level.
        Engine::LogLevel level;
        std::vector<std::string> messages;
    };
    // Both prefixes contain the name "Bad", so the faulty entry of each case has to carry it.
    const std::string effectRefused = "Weapon skill effect \"Bad\" refused (Content/WeaponSkillEffects): ";
    const std::string skillRefused = "Weapon skill \"Bad\" refused (Content/WeaponSkills): ";
    for (const Case& c : {
             // The only case with two messages, in reading order: the effect is refused first,
             // then the skill that lists it.
             Case{R"([{"name": "Bad", "kind": "JumpForce", "jumpPower": "JumpPower", "jumpPowerMultiplier": 0,
                       "glidingGravity": "GlidingGravity"}])",
                  R"([{"name": "Jumper", "kind": "OnJump", "effects": ["Bad"]}])",
                  Engine::LogLevel::Warning,
                  {effectRefused + "its jumpPowerMultiplier 0 is not above 0",
                   "Weapon skill \"Jumper\" refused (Content/WeaponSkills): its effect \"Bad\" was refused"}},
             Case{R"([{"name": "Bad", "kind": "MoveSpeed", "moveSpeed": "PlayerSpeed", "moveSpeedMultiplier": -1}])",
                  "[]", Engine::LogLevel::Warning, {effectRefused + "its moveSpeedMultiplier -1 is not above 0"}},
             Case{"[]", R"([{"name": "Bad", "kind": "EveryXAttack", "requiredAttacks": 0}])", Engine::LogLevel::Warning,
                  {skillRefused + "its requiredAttacks 0 is not above 0"}},
             Case{"[]", R"([{"name": "Bad", "kind": "OnGameStarted", "isTimed": true}])", Engine::LogLevel::Warning,
                  {skillRefused + "its duration 0 is not above 0"}},
             Case{"[]", R"([{"name": "Bad", "kind": "SoftMultiplier", "softMultiplier": 0}])",
                  Engine::LogLevel::Warning, {skillRefused + "its softMultiplier 0 is not above 0"}},
             Case{R"([{"name": "Bad", "kind": "SpecialAttack", "SpawnPoint": "WeaponGraphics",
                       "baseDamageMultiplier": 0, "specialHitTemplate": "Tests/Bolt"}])",
                  "[]", Engine::LogLevel::Warning, {effectRefused + "its baseDamageMultiplier 0 is not above 0"}},
             Case{R"([{"name": "Bad", "kind": "CrystalDestroyedSpecial", "specialHitTemplate": "Tests/Bolt",
                       "poolInitSize": 0}])",
                  "[]", Engine::LogLevel::Warning, {effectRefused + "its poolInitSize 0 is not above 0"}},
             Case{R"([{"name": "Bad", "kind": "CrystalDestroyedSpecial", "specialHitTemplate": "Tests/None"}])", "[]",
                  Engine::LogLevel::Error, {effectRefused + "it names the missing template \"Tests/None\""}},
             Case{R"([{"name": "Bad", "kind": "WeaponColorChange", "weaponGraphics": "WeaponGraphics",
                       "enabledColor": [1, 0]}])",
                  "[]", Engine::LogLevel::Error, {effectRefused + "its enabledColor is not three or four numbers"}},
             Case{R"([{"name": "Bad", "kind": "Fireworks"}])", "[]", Engine::LogLevel::Error,
                  {effectRefused + "its kind \"Fireworks\" is not an effect kind"}},
             Case{R"([{"name": "Bad", "kind": "MoveSpeed", "moveSpeed": "Speed"}])", "[]", Engine::LogLevel::Error,
                  {effectRefused + "it names the unknown shared asset \"Speed\""}},
             Case{R"([{"name": "Bad", "kind": "MoveSpeed", "moveSpeed": "IsGrounded"}])", "[]", Engine::LogLevel::Error,
                  {effectRefused + "its shared asset \"IsGrounded\" is of another kind"}},
             Case{R"([{"name": "Bad", "kind": "StatModifier", "modifiers": [{"stat": "Luck", "amount": 1}]}])", "[]",
                  Engine::LogLevel::Error, {effectRefused + "it names the unknown stat \"Luck\""}},
             Case{R"([{"name": "Bad", "kind": "CumulativeStatModifier"}])", "[]", Engine::LogLevel::Error,
                  {effectRefused + "it has no steps"}},
             Case{"[]", R"([{"name": "Bad", "kind": "OnGameStarted", "effects": ["Sharp"]}])", Engine::LogLevel::Error,
                  {skillRefused + "it names the unknown effect \"Sharp\""}},
             Case{"[]", R"([{"name": "Bad", "kind": "OnTuesdays"}])", Engine::LogLevel::Error,
                  {skillRefused + "its kind \"OnTuesdays\" is not a skill kind"}},
         }) {
        // All cases fail on the same lines, so the first expected message tells which one it was.
        // Each case therefore needs at least one message.
        SCOPED_TRACE(c.messages.front());
        Testing::LogCapture log;
        SkillCatalogue catalogue = Read(Json::parse(c.effects), Json::parse(c.skills));
        EXPECT_TRUE(catalogue.effects.empty());
        EXPECT_TRUE(catalogue.skills.empty());
        EXPECT_EQ(log.Texts(c.level), c.messages);
        // The check above sees only one level; the total count rules out extra lines at other
        // levels.
        EXPECT_EQ(log.lines().size(), c.messages.size());
    }
}

TEST_F(SkillCatalogueTest, SkillsWithEffectsNeedTheMatchsResetEvent) {
    // Must come before the reads, which look the event up in this map. The fixture's own pointer
    // keeps the object alive.
    shared.erase("ResetMatch");
    Testing::LogCapture log;
    Read(Json::array(), Json::parse(R"([{"name": "Toll", "kind": "SoftMultiplier", "softMultiplier": 1.2}])"));
    EXPECT_TRUE(log.lines().empty()) << "nothing to undo";
    Read(Effects, Skills);
    // Four of the skills list effects, yet the error is expected once per read, not once per
    // skill. The capture also spans the first read, which added nothing.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"Weapon skills: no shared event \"ResetMatch\", so an abandoned match does not "
                                       "end them"});
}

} // namespace
