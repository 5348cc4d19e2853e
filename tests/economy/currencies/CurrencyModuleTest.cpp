/*
 * Checks the settings module for currencies: the keys it declares with their defaults, and its
 * lookups of ad payments, prices and rewards. The lookups read the settings store at each call, so
 * a changed setting counts at once. Prices and rewards are found under a key built from currency
 * and item id; they may be stored as a float or as text, and the caller's default stands in when
 * neither can be used.
 */
#include "economy/currencies/CurrencyModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Common::Managers::CurrencyModule;
using Engine::LogLevel;
using Testing::DeclaredKey;

TEST(CurrencyModuleTest, DeclaresItsSixIntegerKeysWithTheirDefaults) {
    CurrencyModule module;
    // The order of the keys is free, but a missing, additional or changed one fails the test.
    EXPECT_THAT(Testing::DeclaredKeys(module), ::testing::UnorderedElementsAreArray(std::vector<DeclaredKey>{
                                                   {"currency.soft.per.ad", 50},
                                                   {"currency.soft.per.ad.per.level", 0},
                                                   {"currency.hard.per.ad", 25},
                                                   {"currency.hard.start.amount", 0},
                                                   {"currency.soft.ad.cooldown", 0},
                                                   {"currency.soft.max.ads", 5},
                                               }));
}

TEST(CurrencyModuleTest, AdAndStockValuesFollowTheLiveStore) {
    Testing::ModuleHarness<CurrencyModule> currency;
    EXPECT_EQ(currency.module.SoftCurrencyPerAd(4), 50);
    EXPECT_EQ(currency.module.GetHardCurrencyPerAd(), 25);
    EXPECT_EQ(currency.module.GetHardCurrencyForStart(), 0);
    EXPECT_EQ(currency.module.GetFreeSoftCooldown(), 0);
    EXPECT_EQ(currency.module.GetFreeSoftMaxCount(), 5);

    // Written after the module has already answered once, so the new results show that it keeps no
    // copy of the first values.
    currency.settings.SetInt("currency.soft.per.ad.per.level", 10);
    currency.settings.SetInt("currency.hard.start.amount", 30);
    currency.settings.SetInt("currency.soft.ad.cooldown", 600);
    EXPECT_EQ(currency.module.SoftCurrencyPerAd(0), 50);
    // The amount per ad grows with the level: 50 + 3 * 10 = 80, while level 0 gives the plain 50.
    EXPECT_EQ(currency.module.SoftCurrencyPerAd(3), 80);
    EXPECT_EQ(currency.module.GetHardCurrencyForStart(), 30);
    EXPECT_EQ(currency.module.GetFreeSoftCooldown(), 600);
}

struct PriceCase {
    const char* name;
    // A plain function pointer, so the lambdas in the list of cases must not capture anything.
    // Each one stores the price in the way its case is about.
    void (*store)(Common::Model::Settings&, const std::string& key);
    float price;         // GetSoftPriceFor (id, 7)
    int truncated;       // GetPriceFor ("soft", id, 7)
    bool logsParseError; // "Couldn't parse ... to float. Key: ..."
};

class CurrencyPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(CurrencyPriceTest, APriceIsAFloatOrParsedTextElseTheDefault) {
    Testing::ModuleHarness<CurrencyModule> currency;
    // Stored before the log starts listening, so the errors counted below come from the lookups
    // alone.
    GetParam().store(currency.settings, "currency.soft.price.sword");
    Testing::LogCapture log;

    EXPECT_FLOAT_EQ(currency.module.GetSoftPriceFor("sword", 7), GetParam().price);
    EXPECT_EQ(currency.module.GetPriceFor("soft", "sword", 7), GetParam().truncated);
    EXPECT_FLOAT_EQ(currency.module.GetHardPriceFor("sword", 7), 7.0f); // another currency's key
    // Bad text is reported at each lookup and not just once: the float lookup and the whole number
    // lookup of the soft price give two errors, and the hard price, whose key is absent, gives
    // none.
    const std::vector<std::string> expectedErrors(
        GetParam().logsParseError ? 2 : 0, "Couldn't parse " +
                                               currency.settings.GetString("currency.soft.price.sword", "") +
                                               " to float. Key: currency.soft.price.sword");
    EXPECT_EQ(log.Texts(LogLevel::Error), expectedErrors);
}

// Whole prices are cut towards zero, so 3.75 gives 3 and -2.5 gives -2, not -3. 1e30 does not fit
// an int and stops at 2147483647. A value stored as an integer is passed over without an error, so
// the default of 7 comes back instead of 40.
INSTANTIATE_TEST_SUITE_P(
    Prices, CurrencyPriceTest,
    ::testing::Values(
        PriceCase{"Absent", [](auto&, const auto&) {}, 7.0f, 7, false},
        PriceCase{"Float", [](auto& s, const auto& key) { s.SetFloat(key, 3.75f); }, 3.75f, 3, false},
        PriceCase{"Text", [](auto& s, const auto& key) { s.SetString(key, "12.5"); }, 12.5f, 12, false},
        PriceCase{"NegativeText", [](auto& s, const auto& key) { s.SetString(key, "-2.5"); }, -2.5f, -2,
                  false},
        PriceCase{"IntegerKindIsNotRead", [](auto& s, const auto& key) { s.SetInt(key, 40); }, 7.0f, 7,
                  false},
        PriceCase{"BadText", [](auto& s, const auto& key) { s.SetString(key, "cheap"); }, 7.0f, 7, true},
        PriceCase{"HugeText", [](auto& s, const auto& key) { s.SetString(key, "1e30"); }, 1e30f, 2147483647,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurrencyModuleTest, RewardsAreLookedUpLikePricesUnderTheirOwnKeys) {
    Testing::ModuleHarness<CurrencyModule> currency;
    currency.settings.SetString("currency.hard.reward.pack", "9.9");
    currency.settings.SetFloat("currency.soft.reward.pack", 4.5f);
    // A price under the same id as the reward: the reward lookup must still give 9, cut from 9.9,
    // and the price lookup 100.
    currency.settings.SetFloat("currency.hard.price.pack", 100.0f);

    EXPECT_EQ(currency.module.GetHardRewardFor("pack", 1), 9);
    EXPECT_EQ(currency.module.GetSoftRewardFor("pack", 1), 4);
    // No key exists for this currency, so the default of 1 comes back.
    EXPECT_EQ(currency.module.GetRewardFor("gems", "pack", 1), 1);
    EXPECT_EQ(currency.module.GetPriceFor("hard", "pack", 1), 100);
    EXPECT_EQ(CurrencyModule::keyCurrencyPrice("hard", "pack"), "currency.hard.price.pack");
    EXPECT_EQ(CurrencyModule::keyCurrencyReward("soft", "pack"), "currency.soft.reward.pack");
}

} // namespace
