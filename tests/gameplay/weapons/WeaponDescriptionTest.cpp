/*
 * Checks the texts that stat modifiers, skills and weapons write about themselves. Start writes a
 * translations resource, builds the services runtime over that folder and loads the managers, in
 * this order, and it comes before any text is asked for. Each asset holds a TranslationKey; its
 * text is looked up and the placeholders filled in, {X} with an amount, {Y} with a chance, {C} and
 * {G} with crystal and gem names. Modifiers and effects are joined into a skill's text, and
 * WeaponStats joins modifiers and skills.
 */
#include "core/connection/ConnectionInfoManager.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStatBaseDamage.h"
#include "gameplay/content/weapons/WeaponStatCrystalDamage.h"
#include "gameplay/content/weapons/WeaponStatGemProbability.h"
#include "gameplay/content/weapons/WeaponStatGemValue.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/weapons/EveryXAttackSkill.h"
#include "gameplay/weapons/SoftMulitplierSkill.h"
#include "gameplay/weapons/WeaponSkill.h"
#include "gameplay/weapons/WeaponSkillEffect.h"
#include "services/translations/TranslationsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Weapons;
using Common::Managers::ConnectionInfoManager;
using Common::Managers::TranslationsManager;
using Crystals::CrystalType;
using Crystals::GemType;
using ChanceModifier = WeaponSkill::ChanceModifier;
using Modifier = WeaponStats::Modifier;

namespace {

// An effect that only describes itself.
class DescribedEffect : public WeaponSkillEffect {
public:
    void ApplyEffect(const std::shared_ptr<WeaponData>&) override {}
    void DisableEffect() override {}
};

// The built-in translations of these tests; "stat.chance" is added by the tests that want it.
const std::string texts = R"(
    "stat.damage": "+{X}% DAMAGE",
    "stat.twice": "{X} AND {X}",
    "stat.silent": "",
    "stat.crystal": "{X}% MORE DAMAGE TO {C}",
    "stat.gem": "{X}% MORE {G} FROM {C}",
    "crystal.red": "RED",
    "crystal.blue": "BLUE",
    "gem.ruby": "RUBY",
    "gem.pearl": "PEARL",
    "effect.a": "A",
    "effect.b": "B",
    "skill.k": "K",
    "weapon.name.axe": "TOPÓR")";

class WeaponDescriptionTest : public ::testing::Test {
protected:
    // Called by each test instead of SetUp, so that a test can add texts of its own. They are
    // appended after the last built-in entry inside the JSON object, so they have to begin with a
    // comma.
    void Start(const std::string& extraTexts = "") {
        ServicesTesting::WriteResource(data.path(), "Game/translations.json",
                                       R"({"strings": {)" + texts + extraTexts +
                                           R"(}, "ints": {}, "floats": {}, "bools": {}})");
        runtime = std::make_unique<ServicesTesting::ServicesRuntime>(data.path());
        CoreTesting::LoadManagers([](Engine::GameObject* root) {
            CoreTesting::AddManager<ConnectionInfoManager>(root)->gameName = "crystals";
            CoreTesting::AddManager<TranslationsManager>(root);
        });
    }
    template <class T> static std::shared_ptr<T> Keyed(const std::string& key) {
        auto asset = std::make_shared<T>();
        asset->TranslationKey = key;
        return asset;
    }
    static std::shared_ptr<WeaponSkillEffect> Effect(const std::string& key) {
        return Keyed<DescribedEffect>(key);
    }

    // Declared before the runtime, so that it is destroyed after it: the folder outlives the
    // services that were given its path.
    Testing::TempFolder data;
    std::unique_ptr<ServicesTesting::ServicesRuntime> runtime;
    // These are created before Start has loaded the translations. That works because Keyed only
    // stores the key, and the lookup happens when a description is asked for.
    std::shared_ptr<CrystalType> red = Keyed<CrystalType>("crystal.red");
    std::shared_ptr<CrystalType> blue = Keyed<CrystalType>("crystal.blue");
    std::shared_ptr<GemType> ruby = Keyed<GemType>("gem.ruby");
    std::shared_ptr<GemType> pearl = Keyed<GemType>("gem.pearl");
};

TEST_F(WeaponDescriptionTest, AnEntryWritesItsAmountAsAWholePercent) {
    Start();
    struct Case {
        const char* key;
        float amount;
        const char* text;
    };
    for (const Case& c : {
             // The amount is multiplied by 100 and rounded, so 0.333 gives 33 and 0.006 gives 1.
             // The plus sign belongs to the text, hence "+-20" for a negative amount, and {X} is
             // filled in wherever it occurs. A key without a translation gives an empty
             // description.
             Case{"stat.damage", 0.25f, "+25% DAMAGE"},
             Case{"stat.damage", 1.5f, "+150% DAMAGE"},
             Case{"stat.damage", 0.333f, "+33% DAMAGE"},
             Case{"stat.damage", 0.1f, "+10% DAMAGE"},
             Case{"stat.damage", 0.006f, "+1% DAMAGE"},
             Case{"stat.damage", -0.2f, "+-20% DAMAGE"},
             Case{"stat.twice", 0.5f, "50 AND 50"},
             Case{"stat.silent", 3, ""},
             Case{"empty", 3, ""},
         }) {
        EXPECT_EQ(Modifier(Keyed<WeaponStatBaseDamage>(c.key), c.amount).GetDescription(), c.text)
            << c.key << " " << c.amount;
    }
    // A stat that was given no key holds "empty", the key that the last case above relies on.
    EXPECT_EQ(std::make_shared<WeaponStatBaseDamage>()->TranslationKey, "empty");
}

TEST_F(WeaponDescriptionTest, FilteredKindsNameTheirCrystalAndGemTypes) {
    Start();
    auto crystalDamage = Keyed<WeaponStatCrystalDamage>("stat.crystal");
    // Names appear in the order of the list, joined with a comma and a space.
    crystalDamage->AffectedTypes = {red, blue};
    EXPECT_EQ(Modifier(crystalDamage, 0.5f).GetDescription(), "50% MORE DAMAGE TO RED, BLUE");

    auto gemChance = Keyed<WeaponStatGemProbability>("stat.gem");
    gemChance->AffectedCrystals = {blue};
    gemChance->AffectedGems = {ruby, pearl};
    EXPECT_EQ(Modifier(gemChance, 0.2f).GetDescription(), "20% MORE RUBY, PEARL FROM BLUE");

    // The affect-all flags do not enter the text.
    auto gemValue = Keyed<WeaponStatGemValue>("stat.gem");
    gemValue->AffectAllCrystalTypes = true;
    gemValue->AffectedGems = {pearl};
    // Asked directly, the stat leaves {X} in place, because the amount belongs to the modifier
    // around it. The empty crystal list turns {C} into nothing and leaves the space before it.
    EXPECT_EQ(gemValue->GetDescription(), "{X}% MORE PEARL FROM ");

    // An empty text stays empty whatever the lists hold.
    crystalDamage->TranslationKey = gemValue->TranslationKey = "stat.silent";
    EXPECT_EQ(crystalDamage->GetDescription(), "");
    EXPECT_EQ(gemValue->GetDescription(), "");
}

TEST_F(WeaponDescriptionTest, ChanceModifiersWriteTheirChanceBeforeTheStatUnlessCertain) {
    Start(R"(, "stat.chance": "{Y}% SZANSY NA")");
    const auto damage = Keyed<WeaponStatBaseDamage>("stat.damage");
    struct Case {
        float amount;
        float chance;
        const char* text;
    };
    for (const Case& c : {
             // The amount here is a factor, written as its distance from 1: 1.5 gives 50 and 0.75
             // gives 25, without a sign. The prefix depends on the chance itself and not on its
             // rounded form, so 0.999 is still written, as 100%.
             Case{1.5f, 1, "+50% DAMAGE"},
             Case{0.75f, 1, "+25% DAMAGE"},
             Case{1.5f, 0.2f, "20% SZANSY NA +50% DAMAGE"},
             Case{2, 0.999f, "100% SZANSY NA +100% DAMAGE"},
             Case{1, 0, "0% SZANSY NA +0% DAMAGE"},
         }) {
        EXPECT_EQ(ChanceModifier(damage, c.amount, c.chance).GetDescription(), c.text)
            << c.amount << " " << c.chance;
    }
    // An empty stat text drops the chance prefix with it, so no chance is left standing without a
    // stat.
    EXPECT_EQ(ChanceModifier(Keyed<WeaponStatBaseDamage>("stat.silent"), 1.5f, 0.5f).GetDescription(), "");
}

TEST_F(WeaponDescriptionTest, WithoutAChanceTextTheFallbackPrefixIsUsed) {
    Start();
    EXPECT_EQ(ChanceModifier(Keyed<WeaponStatBaseDamage>("stat.damage"), 1.5f, 0.5f).GetDescription(),
              "50% CHANCE +50% DAMAGE");
}

TEST_F(WeaponDescriptionTest, ASkillListsItsEffectsAndChanceModifiersBeforeItsOwnText) {
    Start();
    auto skill = Keyed<WeaponSkill>("skill.k");
    // The null entry and the effect without a translation are both skipped, and neither leaves a
    // separator behind.
    skill->effects = {Effect("effect.a"), Effect("effect.missing"), nullptr, Effect("effect.b")};
    EXPECT_EQ(skill->GetDescription(), "A, B K");

    // Chance modifiers continue the same list after the effects, and one with an empty text is
    // skipped just as an effect is.
    skill->modifiers = {ChanceModifier(Keyed<WeaponStatBaseDamage>("stat.damage"), 1.25f, 1),
                        ChanceModifier(Keyed<WeaponStatBaseDamage>("stat.silent"), 2, 1)};
    EXPECT_EQ(skill->GetDescription(), "A, B, +25% DAMAGE K");

    // The flag drops the whole list together with the space after it, leaving the skill's own
    // text.
    skill->forceEmptyDescription = true;
    EXPECT_EQ(skill->GetDescription(), "K");

    // Nothing to list: no text at all, even though the key has one.
    auto silent = Keyed<WeaponSkill>("skill.k");
    silent->effects = {Effect("effect.missing")};
    EXPECT_EQ(silent->GetDescription(), "");
    // A skill text without a translation leaves the trailing space.
    silent->effects = {Effect("effect.a")};
    silent->TranslationKey = "skill.missing";
    EXPECT_EQ(silent->GetDescription(), "A ");
}

TEST_F(WeaponDescriptionTest, ASoftMultiplierSkillWritesItsGainAsAPercent) {
    Start(R"(, "skill.soft": "{X}% MORE COINS")");
    auto soft = Keyed<SoftMulitplierSkill>("skill.soft");
    // A WeaponSkill with nothing to list writes no text at all, so the flag is set to get the
    // skill's own text without any effects.
    soft->forceEmptyDescription = true;
    // The percentage is the distance of the multiplier from 1: 1.5 gives 50 and 0.8 gives 20.
    soft->softMultiplier = 1.5f;
    EXPECT_EQ(soft->GetDescription(), "50% MORE COINS");
    soft->softMultiplier = 0.8f;
    EXPECT_EQ(soft->GetDescription(), "20% MORE COINS");
}

TEST_F(WeaponDescriptionTest, AnEveryXAttacksSkillWritesItsCountFromTwoOn) {
    Start(R"(, "skill.every": "EVERY {X} ATTACKS")");
    auto every = Keyed<EveryXAttackSkill>("skill.every");
    every->effects = {Effect("effect.a")};
    every->requiredAttacks = 3;
    EXPECT_EQ(every->GetDescription(), "A EVERY 3 ATTACKS");
    // Below two the count is replaced by nothing, which leaves the two spaces that stood around
    // it.
    every->requiredAttacks = 1;
    EXPECT_EQ(every->GetDescription(), "A EVERY  ATTACKS");
}

TEST_F(WeaponDescriptionTest, AStatSetJoinsItsPermanentEntriesAndSkillsWithoutSeparator) {
    Start();
    WeaponStats stats;
    auto crystalDamage = Keyed<WeaponStatCrystalDamage>("stat.crystal");
    crystalDamage->AffectedTypes = {red};
    // The silent entry adds nothing. The others follow each other directly, so any separator would
    // have to come from the texts themselves.
    stats._Modifiers = {std::make_shared<Modifier>(Keyed<WeaponStatBaseDamage>("stat.damage"), 0.1f),
                        std::make_shared<Modifier>(Keyed<WeaponStatBaseDamage>("stat.silent"), 5),
                        std::make_shared<Modifier>(crystalDamage, 0.5f)};
    auto skill = Keyed<WeaponSkill>("skill.k");
    skill->effects = {Effect("effect.a")};
    // The middle skill has no effects and so writes nothing, while the one listed twice is written
    // twice: "A K" and again "A K".
    stats._Skills = {skill, Keyed<WeaponSkill>("skill.k"), skill};
    // Temporary entries are not part of the description.
    stats.AddModifier(std::make_shared<Modifier>(Keyed<WeaponStatBaseDamage>("stat.damage"), 9));

    EXPECT_EQ(stats.GetDescription(), "+10% DAMAGE50% MORE DAMAGE TO REDA KA K");
}

TEST_F(WeaponDescriptionTest, AWeaponIsNamedByItsTranslationAndIdentifiedByItsKey) {
    Start();
    WeaponData axe;
    // Until a key is set, the id is the bare prefix.
    EXPECT_EQ(axe.Id_Key(), "weapon.name.");
    axe._Name = "Axe";
    // Without a translation for its key, the weapon falls back to _Name; once the key has one, the
    // translation wins.
    EXPECT_EQ(axe.Name(), "Axe");
    axe._TranslationKey = "weapon.name.axe";
    EXPECT_EQ(axe.Name(), "TOPÓR");
    EXPECT_EQ(axe.Id_Key(), "weapon.name.axe");

    Common::Managers::Manager::Get<TranslationsManager>()->AllUpper = true;
    axe._TranslationKey = "weapon.name.sword";
    // The sword key has no translation, so _Name is used again, and AllUpper applies to this
    // fallback as well: "Axe" becomes "AXE".
    EXPECT_EQ(axe.Name(), "AXE");
}

} // namespace
