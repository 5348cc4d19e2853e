/*
 * Checks how a weapon's stats fold their entries into one figure. The running value passes through
 * the permanent modifiers, then the temporary ones, then the chance modifiers of the listed
 * skills, each of which is drawn anew per query. Damage and attack speed start from 0, gem figures
 * from the value the caller passes in. The flat variants stop after the permanent entries and are
 * therefore free of chance. Order counts throughout, because some entries add and others multiply.
 */
#include "gameplay/content/weapons/WeaponStats.h"

#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GemType.h"
#include "gameplay/content/weapons/WeaponStatBaseAttackSpeed.h"
#include "gameplay/content/weapons/WeaponStatBaseDamage.h"
#include "gameplay/content/weapons/WeaponStatCrystalDamage.h"
#include "gameplay/content/weapons/WeaponStatGemProbability.h"
#include "gameplay/content/weapons/WeaponStatGemValue.h"
#include "gameplay/content/weapons/WeaponStatMultiplyDamage.h"
#include "gameplay/weapons/SoftMulitplierSkill.h"
#include "gameplay/weapons/WeaponSkill.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using namespace Weapons;
using Crystals::CrystalType;
using Crystals::GemType;
using Modifier = WeaponStats::Modifier;
using ChanceModifier = WeaponSkill::ChanceModifier;

namespace {

// The stats start out empty, so each test fills in the lists it needs. Skills are listed without
// being initialised, since the fold reads nothing but their modifiers.
class WeaponStatsTest : public ::testing::Test {
protected:
    static std::shared_ptr<Modifier> Entry(std::shared_ptr<WeaponStat> stat, float amount) {
        return std::make_shared<Modifier>(std::move(stat), amount);
    }
    // A chance modifier takes a stat, an amount and a chance from 0 to 1, in that order.
    static std::shared_ptr<WeaponSkill> SkillWith(std::vector<ChanceModifier> modifiers) {
        auto skill = std::make_shared<WeaponSkill>();
        skill->modifiers = std::move(modifiers);
        return skill;
    }
    // How often each damage against `type` came up in `count` queries.
    std::map<float, int> DamageCounts(const CrystalType* type, int count) const {
        std::map<float, int> counts;
        for (int i = 0; i < count; ++i) {
            // Exact float keys work here because the damages in these tests, such as 10, 15 and
            // 30, have exact binary values.
            ++counts[stats.GetDamage(type)];
        }
        return counts;
    }

    Testing::TestRuntime test; // the seeded random source of the chance draws
    std::shared_ptr<CrystalType> red = std::make_shared<CrystalType>("Red");
    std::shared_ptr<CrystalType> blue = std::make_shared<CrystalType>("Blue");
    std::shared_ptr<GemType> ruby = std::make_shared<GemType>("Ruby");
    std::shared_ptr<WeaponStat> baseDamage = std::make_shared<WeaponStatBaseDamage>();
    std::shared_ptr<WeaponStat> multiplyDamage = std::make_shared<WeaponStatMultiplyDamage>();
    std::shared_ptr<WeaponStat> attackSpeed = std::make_shared<WeaponStatBaseAttackSpeed>();
    WeaponStats stats;
};

// Gem figures have a base from the caller and come back unchanged, while damage and attack speed
// have nothing to start from. The soft multiplier is a factor, so its neutral value is 1 and not
// 0.
TEST_F(WeaponStatsTest, AnEmptySetGivesZeroesAndLeavesGemValuesAsTheyCome) {
    EXPECT_EQ(stats.GetDamage(red.get()), 0);
    EXPECT_EQ(stats.GetFlatDamage(nullptr), 0);
    EXPECT_EQ(stats.GetAttackSpeed(), 0);
    EXPECT_EQ(stats.GetFlatAttackSpeed(), 0);
    EXPECT_EQ(stats.GetGemTypePropability(0.3f, red.get(), ruby.get()), 0.3f);
    EXPECT_EQ(stats.GetGemValue(12.5f, red.get(), ruby.get()), 12.5f);
    EXPECT_EQ(stats.GetSoftMultiplier(), 1);
}

TEST_F(WeaponStatsTest, EntriesFoldInListOrderFromZero) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Modifier>> entries;
        float damage;
    };
    // The fold starts at 0: doubling first gives 0 × 2 + 10 = 10, doubling last (0 + 10) × 2 = 20.
    // The third case is (10 - 3) × 0.5 = 3.5.
    for (const Case& c : {
             Case{"multiply first multiplies 0", {Entry(multiplyDamage, 2), Entry(baseDamage, 10)}, 10},
             Case{"add then multiply", {Entry(baseDamage, 10), Entry(multiplyDamage, 2)}, 20},
             Case{"adds sum up",
                  {Entry(baseDamage, 10), Entry(baseDamage, -3), Entry(multiplyDamage, 0.5f)},
                  3.5f},
             Case{
                 "attack speed entries leave damage alone", {Entry(baseDamage, 4), Entry(attackSpeed, 9)}, 4},
             Case{"an entry without a stat changes nothing", {Entry(baseDamage, 4), Entry(nullptr, 9)}, 4},
         }) {
        stats._Modifiers = c.entries;
        EXPECT_FLOAT_EQ(stats.GetDamage(red.get()), c.damage) << c.name;
        // With neither temporary entries nor skills, the flat figure has to equal the one in play.
        EXPECT_FLOAT_EQ(stats.GetFlatDamage(red.get()), c.damage) << c.name;
    }
}

TEST_F(WeaponStatsTest, TheWorkedFoldGivesEachCrystalTypeItsTwoPossibleDamages) {
    auto crystalDamage = std::make_shared<WeaponStatCrystalDamage>();
    crystalDamage->AffectedTypes = {red};
    // Against red the sure part is 10 × 1.5 = 15, and the skill doubles it to 30 in a quarter of
    // the queries. Blue gets no bonus, which leaves 10 or 20.
    stats._Modifiers = {Entry(baseDamage, 10), Entry(crystalDamage, 0.5f)};
    stats._Skills = {SkillWith({ChanceModifier(multiplyDamage, 2, 0.25f)})};

    const std::map<float, int> againstRed = DamageCounts(red.get(), 2000);
    ASSERT_EQ(againstRed.size(), 2u);
    // The share of doubled hits has a standard deviation of about 0.01 over 2000 draws, so the
    // margin of 0.05 is wide enough for chance yet narrow enough to notice a wrong probability.
    EXPECT_NEAR(againstRed.at(30) / 2000.0, 0.25, 0.05);
    EXPECT_EQ(againstRed.at(15) + againstRed.at(30), 2000);

    const std::map<float, int> againstBlue = DamageCounts(blue.get(), 400);
    ASSERT_EQ(againstBlue.size(), 2u);
    // count gives 0 or 1 for each key, so a sum of 2 means that both damages came up.
    EXPECT_EQ(againstBlue.count(10) + againstBlue.count(20), 2u);
    // 15 would need the crystal bonus, which a query without a crystal type must not get.
    EXPECT_EQ(DamageCounts(nullptr, 400).count(15), 0u);

    // The menus see the permanent entries only.
    EXPECT_FLOAT_EQ(stats.GetFlatDamage(red.get()), 15);
    EXPECT_FLOAT_EQ(stats.GetFlatDamage(blue.get()), 10);
}

TEST_F(WeaponStatsTest, ChanceModifiersAreDrawnForEveryQuery) {
    stats._Modifiers = {Entry(baseDamage, 5), Entry(attackSpeed, 1)};
    // The missing skill in the middle has to be passed over without hiding the one behind it. If
    // the chance of 0 ever applied, a damage of 105 or 110 would turn up as a further key.
    stats._Skills = {SkillWith({ChanceModifier(multiplyDamage, 2, 0.5f), ChanceModifier(attackSpeed, 1, 1)}),
                     nullptr, SkillWith({ChanceModifier(baseDamage, 100, 0)})};

    const std::map<float, int> counts = DamageCounts(red.get(), 200);
    // Both outcomes of the 0.5 draw, never the chance-0 entry.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_GT(counts.count(5), 0u);
    EXPECT_GT(counts.count(10), 0u);
    for (int i = 0; i < 100; ++i) {
        // The permanent 1 plus the skill's certain 1. The flat figures below leave the skill out
        // and never vary.
        ASSERT_FLOAT_EQ(stats.GetAttackSpeed(), 2) << "a chance of 1 always applies";
        ASSERT_FLOAT_EQ(stats.GetFlatDamage(red.get()), 5);
        ASSERT_FLOAT_EQ(stats.GetFlatAttackSpeed(), 1);
    }
}

TEST_F(WeaponStatsTest, TemporaryEntriesCountInPlayOnlyAndFollowThePermanentOnes) {
    stats._Modifiers = {Entry(baseDamage, 10), Entry(attackSpeed, 1.5f)};
    stats._Skills = {SkillWith({ChanceModifier(baseDamage, 1, 1)})};
    // Added after the skill was listed, yet folded before it: the place in the fold comes from the
    // kind of entry and not from the time it was added. The other order would give (10 + 1) × 3 =
    // 33.
    stats.AddModifier(Entry(multiplyDamage, 3));
    stats.AddModifier(Entry(attackSpeed, 0.25f));

    EXPECT_FLOAT_EQ(stats.GetDamage(red.get()), 31) << "(10 × 3) + 1: temporary before the skills";
    EXPECT_FLOAT_EQ(stats.GetFlatDamage(red.get()), 10);
    EXPECT_FLOAT_EQ(stats.GetAttackSpeed(), 1.75f);
    EXPECT_FLOAT_EQ(stats.GetFlatAttackSpeed(), 1.5f);
}

TEST_F(WeaponStatsTest, RemovingATemporaryEntryRemovesOneOccurrenceOfThatVeryEntry) {
    stats._Modifiers = {Entry(baseDamage, 10)};
    const std::shared_ptr<Modifier> doubling = Entry(multiplyDamage, 2);
    const std::shared_ptr<Modifier> twin = Entry(multiplyDamage, 2);
    // Adding the same entry twice counts twice: 10 × 2 × 2 = 40.
    stats.AddModifier(doubling);
    stats.AddModifier(doubling);
    EXPECT_FLOAT_EQ(stats.GetDamage(red.get()), 40);

    stats.RemoveModifier(twin); // equal fields, another entry
    stats.RemoveModifier(nullptr);
    EXPECT_FLOAT_EQ(stats.GetDamage(red.get()), 40);

    // Takes away one of the two occurrences, leaving 10 × 2 = 20.
    stats.RemoveModifier(doubling);
    EXPECT_FLOAT_EQ(stats.GetDamage(red.get()), 20);
    stats.RemoveModifier(doubling);
    // The third removal finds nothing and has to leave the permanent entry untouched.
    stats.RemoveModifier(doubling);
    EXPECT_FLOAT_EQ(stats.GetDamage(red.get()), 10);
    EXPECT_TRUE(stats.TemporaryModifiers().empty());
}

TEST_F(WeaponStatsTest, GemFiguresFoldFromTheCallersBaseValue) {
    auto chance = std::make_shared<WeaponStatGemProbability>();
    chance->AffectAllCrystalTypes = true;
    chance->AffectedGems = {ruby};
    auto value = std::make_shared<WeaponStatGemValue>();
    value->AffectedCrystals = {red};
    value->AffectAllGemTypes = true;
    // The damage entry must not leak into the gem figures, and each gem kind must skip the figure
    // of the other.
    stats._Modifiers = {Entry(chance, 1), Entry(value, 0.5f), Entry(baseDamage, 7)};
    stats.AddModifier(Entry(chance, 0.5f));
    stats._Skills = {SkillWith({ChanceModifier(value, 1, 1)})};
    const auto pearl = std::make_shared<GemType>("Pearl");

    // The permanent and the temporary entry build on each other: 0.2 × (1 + 1) = 0.4, then 0.4 ×
    // (1 + 0.5) = 0.6. Pearl is not among the affected gems, so its chance stays at 0.2.
    EXPECT_FLOAT_EQ(stats.GetGemTypePropability(0.2f, blue.get(), ruby.get()), 0.6f);
    EXPECT_FLOAT_EQ(stats.GetGemTypePropability(0.2f, red.get(), pearl.get()), 0.2f);
    // First 10 × 1.5 = 15 from the permanent entry, then 15 × 2 = 30 from the skill, whose chance
    // is 1. Blue is not listed, which leaves the 10 alone.
    EXPECT_FLOAT_EQ(stats.GetGemValue(10, red.get(), pearl.get()), 30);
    EXPECT_FLOAT_EQ(stats.GetGemValue(10, blue.get(), ruby.get()), 10);
}

TEST_F(WeaponStatsTest, TheFirstSoftMultiplierSkillGivesTheMultiplier) {
    auto soft = [](float multiplier) {
        auto skill = std::make_shared<SoftMulitplierSkill>();
        skill->softMultiplier = multiplier;
        return skill;
    };
    stats._Skills = {SkillWith({})};
    EXPECT_EQ(stats.GetSoftMultiplier(), 1);
    // Missing skills and those without a soft multiplier are passed over. The first one found
    // decides: the result is 1.5, neither the later 3 nor the product 4.5.
    stats._Skills = {nullptr, SkillWith({}), soft(1.5f), soft(3)};
    EXPECT_EQ(stats.GetSoftMultiplier(), 1.5f);
    // A skill whose multiplier was never set answers with the neutral 1.
    EXPECT_EQ(std::make_shared<SoftMulitplierSkill>()->SoftMultiplier(), 1);
}

} // namespace
