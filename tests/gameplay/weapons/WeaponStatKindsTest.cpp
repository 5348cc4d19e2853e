/*
 * Checks the arithmetic of each stat kind on its own, without the stats container that folds them.
 * A stat receives the figure so far and an amount, and returns the new figure; a kind passes on
 * figures it is not concerned with unchanged. Base kinds add the amount, the damage multiplier
 * multiplies by it, and the crystal and gem kinds raise by a fraction, b × (1 + amount). The kinds
 * with filters are further tested on which crystal and gem types they accept, including none at
 * all.
 */
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "gameplay/content/weapons/WeaponStatBaseAttackSpeed.h"
#include "gameplay/content/weapons/WeaponStatBaseDamage.h"
#include "gameplay/content/weapons/WeaponStatCrystalDamage.h"
#include "gameplay/content/weapons/WeaponStatGemProbability.h"
#include "gameplay/content/weapons/WeaponStatGemValue.h"
#include "gameplay/content/weapons/WeaponStatMultiplyDamage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Weapons;
using Crystals::CrystalType;
using Crystals::GemType;

namespace {

// Types are told apart by object and not by name, so a test has to use the same instances in its
// filters and in its queries.
struct Types {
    std::shared_ptr<CrystalType> red = std::make_shared<CrystalType>("Red");
    std::shared_ptr<CrystalType> blue = std::make_shared<CrystalType>("Blue");
    std::shared_ptr<GemType> ruby = std::make_shared<GemType>("Ruby");
    std::shared_ptr<GemType> pearl = std::make_shared<GemType>("Pearl");
};

// Every operation of a stat at b = 8 and amount 0.5 against red crystals and rubies.
struct Answers {
    float damage, gemChance, gemValue, attackSpeed;
};
// The same crystal, gem and amount go into each operation, so a figure that differs from 8 can
// only come from the stat itself. Attack speed depends on no type.
Answers Ask(const WeaponStat& stat, const Types& types) {
    return {stat.GetDamage(8, types.red.get(), 0.5f),
            stat.GetGemTypePropability(8, types.red.get(), types.ruby.get(), 0.5f),
            stat.GetGemValue(8, types.red.get(), types.ruby.get(), 0.5f), stat.GetAttackSpeed(8, 0.5f)};
}

TEST(WeaponStatKindsTest, EachKindChangesOnlyItsOwnFigure) {
    Types types;
    auto crystalDamage = std::make_shared<WeaponStatCrystalDamage>();
    // This kind is given a list of types, while the two gem kinds below are opened by their flags.
    // All three thus accept the red crystal and ruby that Ask uses.
    crystalDamage->AffectedTypes = {types.red};
    auto gemChance = std::make_shared<WeaponStatGemProbability>();
    gemChance->AffectAllCrystalTypes = gemChance->AffectAllGemTypes = true;
    auto gemValue = std::make_shared<WeaponStatGemValue>();
    gemValue->AffectAllCrystalTypes = gemValue->AffectAllGemTypes = true;

    struct Case {
        const char* kind;
        std::shared_ptr<WeaponStat> stat;
        Answers expected;
    };
    // With b = 8 and an amount of 0.5, adding gives 8.5, multiplying gives 4 and a raise by a
    // fraction gives 8 × 1.5 = 12. The three results differ, so a kind that used the wrong rule
    // would show. The plain base stat leaves all four figures at 8.
    for (const Case& c : {
             Case{"base", std::make_shared<WeaponStat>(), {8, 8, 8, 8}},
             Case{"base damage", std::make_shared<WeaponStatBaseDamage>(), {8.5f, 8, 8, 8}},
             Case{"base attack speed", std::make_shared<WeaponStatBaseAttackSpeed>(), {8, 8, 8, 8.5f}},
             Case{"multiply damage", std::make_shared<WeaponStatMultiplyDamage>(), {4, 8, 8, 8}},
             Case{"crystal damage", crystalDamage, {12, 8, 8, 8}},
             Case{"gem probability", gemChance, {8, 12, 8, 8}},
             Case{"gem value", gemValue, {8, 8, 12, 8}},
         }) {
        const Answers answers = Ask(*c.stat, types);
        EXPECT_FLOAT_EQ(answers.damage, c.expected.damage) << c.kind;
        EXPECT_FLOAT_EQ(answers.gemChance, c.expected.gemChance) << c.kind;
        EXPECT_FLOAT_EQ(answers.gemValue, c.expected.gemValue) << c.kind;
        EXPECT_FLOAT_EQ(answers.attackSpeed, c.expected.attackSpeed) << c.kind;
    }
}

TEST(WeaponStatKindsTest, CrystalDamageRaisesOnlyTheListedTypes) {
    Types types;
    WeaponStatCrystalDamage stat;
    stat.AffectedTypes = {types.blue, nullptr};
    // The amount is a fraction of the damage: 10 × (1 + 0.25) = 12.5. Adding it would give 10.25.
    EXPECT_FLOAT_EQ(stat.GetDamage(10, types.blue.get(), 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(stat.GetDamage(10, types.red.get(), 0.25f), 10);
    // No crystal type gets no bonus, even with a missing entry in the list.
    EXPECT_FLOAT_EQ(stat.GetDamage(10, nullptr, 0.25f), 10);
    // A type of the same name is another asset.
    EXPECT_FLOAT_EQ(stat.GetDamage(10, std::make_shared<CrystalType>("Blue").get(), 0.25f), 10);
    // A negative amount lowers the damage, unclamped.
    EXPECT_FLOAT_EQ(stat.GetDamage(10, types.blue.get(), -1.5f), -5);
}

TEST(WeaponStatKindsTest, GemKindsApplyToAcceptedCrystalAndGemTypesOnly) {
    Types types;
    struct Case {
        const char* name;
        bool allCrystals;
        bool listsRed;
        bool allGems;
        bool listsRuby;
        const CrystalType* crystal;
        const GemType* gem;
        bool raised;
    };
    const CrystalType* red = types.red.get();
    const CrystalType* blue = types.blue.get();
    const GemType* ruby = types.ruby.get();
    const GemType* pearl = types.pearl.get();
    // The crystal and the gem both have to be accepted; one match is not enough. A flag accepts
    // any type, even a missing one, whereas a list accepts only its own entries, so a null type
    // without the flag is refused. Empty lists with both flags off accept nothing.
    for (const Case& c : {
             Case{"both listed", false, true, false, true, red, ruby, true},
             Case{"crystal not listed", false, true, false, true, blue, ruby, false},
             Case{"gem not listed", false, true, false, true, red, pearl, false},
             Case{"nothing listed", false, false, false, false, red, ruby, false},
             Case{"all crystals, listed gem", true, false, false, true, blue, ruby, true},
             Case{"all crystals, other gem", true, false, false, true, blue, pearl, false},
             Case{"all crystals, no crystal type", true, false, false, true, nullptr, ruby, true},
             Case{"listed crystal, all gems", false, true, true, false, red, pearl, true},
             Case{"no crystal type without the flag", false, true, true, false, nullptr, pearl, false},
             Case{"no gem type without the flag", true, false, false, true, red, nullptr, false},
             Case{"all of both, no types", true, false, true, false, nullptr, nullptr, true},
         }) {
        WeaponStatGemProbability chance;
        WeaponStatGemValue value;
        // Both kinds take their filter from a common base, so one loop can set them up alike. The
        // casts give the braced list a single element type.
        for (WeaponStatGemFilter* stat :
             {static_cast<WeaponStatGemFilter*>(&chance), static_cast<WeaponStatGemFilter*>(&value)}) {
            stat->AffectAllCrystalTypes = c.allCrystals;
            stat->AffectAllGemTypes = c.allGems;
            // If the case lists nothing the list stays empty, which must refuse a type and not let
            // all of them through.
            if (c.listsRed) {
                stat->AffectedCrystals = {types.red};
            }
            if (c.listsRuby) {
                stat->AffectedGems = {types.ruby};
            }
        }
        // An accepted pair gives 2 × (1 + 0.5) = 3, a refused one leaves the 2 as it came.
        const float expected = c.raised ? 3 : 2;
        EXPECT_FLOAT_EQ(chance.GetGemTypePropability(2, c.crystal, c.gem, 0.5f), expected) << c.name;
        EXPECT_FLOAT_EQ(value.GetGemValue(2, c.crystal, c.gem, 0.5f), expected) << c.name;
        // Each gem kind leaves the other's figure alone.
        EXPECT_FLOAT_EQ(chance.GetGemValue(2, c.crystal, c.gem, 0.5f), 2) << c.name;
        EXPECT_FLOAT_EQ(value.GetGemTypePropability(2, c.crystal, c.gem, 0.5f), 2) << c.name;
    }
}

} // namespace
