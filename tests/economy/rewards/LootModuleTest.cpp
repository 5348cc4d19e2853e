/*
 * Checks how loot settings turn into rewards: the switch, the count and the cooldown of free hard
 * currency, and the lists of kinds and amounts stored under "rewards." plus a context. The fixture
 * puts the kinds Soft and Hard in a registry, against which the names in a setting are matched.
 * Each test writes a setting through the harness and then asks the module, so a changed value has
 * to show on the next call. Entries that are left out are checked both by their absence and by
 * what is logged.
 */
#include "economy/rewards/LootModule.h"

#include "tests/economy/support/RegistryScene.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Common::Managers::LootModule;
using EconomyTesting::NamedRewardType;
using Engine::LogLevel;
using Testing::DeclaredKey;

TEST(LootModuleDeclarationTest, DeclaresTheFreeHardCurrencyKeys) {
    LootModule module;
    EXPECT_THAT(Testing::DeclaredKeys(module), ::testing::UnorderedElementsAreArray(std::vector<DeclaredKey>{
                                                   {"free.hc.enabled", 0},
                                                   {"free.hc.max.count", 3},
                                                   {"free.hc.cooldown", 8},
                                               }));
}

class LootModuleTest : public ::testing::Test {
protected:
    // The constructor body runs after the members are set up, so both kinds already exist when the
    // registry takes them.
    LootModuleTest() { EconomyTesting::LoadRegistry({{"Soft", soft}, {"Hard", hard}}); }

    // (kind, amount) of each reward of the context.
    std::vector<std::pair<std::shared_ptr<Rewards::RewardType>, float>> Rewards(const std::string& context) {
        std::vector<std::pair<std::shared_ptr<Rewards::RewardType>, float>> result;
        for (const auto& reward : loot.module.GetRewardDatasForContext(context)) {
            result.emplace_back(reward->RewardType(), reward->Amount());
        }
        return result;
    }

    // Declared first, so the runtime is built before the kinds and the harness and destroyed after
    // them.
    Testing::TestRuntime test;
    std::shared_ptr<Rewards::RewardType> soft = std::make_shared<NamedRewardType>("Soft");
    std::shared_ptr<Rewards::RewardType> hard = std::make_shared<NamedRewardType>("Hard");
    Testing::ModuleHarness<LootModule> loot;
};

TEST_F(LootModuleTest, TheFreeHardCurrencySwitchIsOnOnlyAtOneAndTheCooldownIsInSeconds) {
    EXPECT_FALSE(loot.module.IsFreeHcEnabled());
    EXPECT_EQ(loot.module.GetFreeHcMaxCount(), 3);
    // The setting counts hours and the getter answers seconds: the declared 8 gives 28800.
    EXPECT_EQ(loot.module.GetFreeHcCooldown(), 8 * 3600);
    // The switch compares with one, not with nonzero, so 2 and -1 both leave it off.
    for (auto [value, enabled] : {std::pair{1, true}, {2, false}, {-1, false}}) {
        loot.settings.SetInt("free.hc.enabled", value);
        EXPECT_EQ(loot.module.IsFreeHcEnabled(), enabled) << value;
    }
    loot.settings.SetInt("free.hc.cooldown", 1);
    EXPECT_EQ(loot.module.GetFreeHcCooldown(), 3600);
}

TEST_F(LootModuleTest, WithoutASettingTheRewardIsTwentyOfTheSoftKind) {
    EXPECT_EQ(Rewards("win.2"), (decltype(Rewards("")){{soft, 20.0f}}));
}

TEST_F(LootModuleTest, PairsAreReadInTextOrderWithSpacesAroundNamesRemoved) {
    loot.settings.SetString("rewards.win.0", " Soft ; 35 ;\tHard; 2 ");
    EXPECT_EQ(Rewards("win.0"), (decltype(Rewards("")){{soft, 35.0f}, {hard, 2.0f}}));
}

TEST_F(LootModuleTest, AnAmountThatIsNoIntegerCountsAsZeroAndANegativeOneIsLeftOut) {
    // Four pairs: "lots" and "2.5" are no integers and count as zero, "(4)" reads as -4 and is
    // refused, and "3.0" counts as 3 because it has no fraction.
    loot.settings.SetString("rewards.lose.1", "Soft;lots;Hard;2.5;Soft;(4);Hard;3.0");
    Testing::LogCapture log;
    EXPECT_EQ(Rewards("lose.1"), (decltype(Rewards("")){{soft, 0.0f}, {hard, 0.0f}, {hard, 3.0f}}));
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        std::vector<std::string>{"The reward Soft of rewards.lose.1 is refused: its amount -4 is negative"});
}

TEST_F(LootModuleTest, AnUnknownKindIsLeftOutWithOneWarningNamingIt) {
    // Gold is skipped together with its 5, so reading goes on at Soft and not at the amount.
    loot.settings.SetString("rewards.win.1", "Gold;5;Soft;1;Hard");
    Testing::LogCapture log;
    EXPECT_EQ(Rewards("win.1"), (decltype(Rewards("")){{soft, 1.0f}})); // unpaired "Hard" dropped
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        std::vector<std::string>{
            "The reward kind \"Gold\" named in rewards.win.1 is not one the game knows; it is skipped"});
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(LootModuleTest, EveryCallMakesNewRewardsWithEmptyNames) {
    auto first = loot.module.GetRewardDatasForContext("win.0");
    auto second = loot.module.GetRewardDatasForContext("win.0");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Pointers are compared here: two calls must not hand out the same reward object.
    EXPECT_NE(first[0], second[0]);
    // The qualified call reads the engine object's own name and bypasses any override of GetName.
    EXPECT_EQ(first[0]->Engine::EngineObject::GetName(), "");
}

} // namespace
