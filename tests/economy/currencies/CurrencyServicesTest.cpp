/*
 * Exercises the soft and hard balances through their services and checks the results in the
 * preference store, at the soft balance listener and on the event bus. A test first writes
 * sc.value and hc.value, then calls Start, which loads the services so that they read those
 * values. Settings for prices and the start grant belong to the module model that Start creates,
 * so they can be written only afterwards. The fixture collects what it is told in two vectors, in
 * the order of arrival.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/model/Settings.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "economy/currencies/CurrencyModule.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloHardCurrency.h"
#include "economy/currencies/TalloSoftCurrency.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/ModuleModelManager.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Common::Managers::CurrencyModule;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Gameplay::HardCurrencyManager;
using Gameplay::TalloSoftCurrencyManager;
using Bus = UEM::UniversalEventsMagistral;
using CurrencyModel = Testing::ModuleModelManager<CurrencyModule>;

// The ceiling of a balance. Additions that would pass it stop here instead of wrapping to a
// negative number.
constexpr int32_t Largest = std::numeric_limits<int32_t>::max();

class CurrencyServicesTest : public ::testing::Test {
protected:
    CurrencyServicesTest() {
        // Registering in the constructor puts the listener in place before Start, so an event
        // raised while the services load would be recorded too. The first test counts exactly two
        // events after two changes, which shows that reading the store raises none.
        Bus::Instance().RegisterForEvent<Events::CurrencyChangedEvent>(
            UEM::EventCallback::Bind(this, &CurrencyServicesTest::OnChanged), Bus::EventLifeTime::All,
            Bus::ListenerLifeTime::Game);
    }
    // Starts the services on what the store holds now.
    void Start() {
        CoreTesting::LoadManagers([&](Engine::GameObject* container) {
            model = CoreTesting::AddManager<CurrencyModel>(container);
            soft = CoreTesting::AddManager<TalloSoftCurrencyManager>(container);
            hard = CoreTesting::AddManager<HardCurrencyManager>(container);
        });
        // Bound after loading, so the vector holds later changes and not the balance read at the
        // start. The hard currency gets no such listener and is observed through the bus.
        soft->AddCurrencyAmountChangeListener(
            Gameplay::ICurrency::BalanceListener::Bind(this, &CurrencyServicesTest::OnSoft));
    }
    void OnChanged(const UEM::EventContext& context) {
        // Stores a copy of the payload, so a test can still inspect an earlier change after later
        // ones have arrived.
        changes.push_back(*context.Translate<Events::CurrencyChangedEvent>());
    }
    void OnSoft(int32_t balance) { told.push_back(balance); }
    // Needs Start to have run: the model pointer is null until then.
    Common::Model::Settings& Settings() { return model->safeModel()->settings(); }

    Testing::TestRuntime test;
    CurrencyModel* model = nullptr;
    TalloSoftCurrencyManager* soft = nullptr;
    HardCurrencyManager* hard = nullptr;
    std::vector<Events::CurrencyChangedEvent> changes;
    std::vector<int32_t> told;
};

TEST_F(CurrencyServicesTest, EveryChangeIsStoredToldAndRaisedWithBothBalances) {
    PlayerPrefs::SetInt("sc.value", 40);
    PlayerPrefs::SetInt("hc.value", 7);
    Start();
    EXPECT_EQ(soft->GetCurrencyAmount(), 40);
    EXPECT_EQ(hard->GetCurrencyAmount(), 7);

    soft->OnCurrencyAmountChange(25);
    hard->OnCurrencyAmountChange(-2);

    EXPECT_EQ(PlayerPrefs::GetInt("sc.value"), 65);
    EXPECT_EQ(PlayerPrefs::GetInt("hc.value"), 5);
    // One entry, 40 + 25 = 65: the hard payment does not reach the soft listener.
    EXPECT_EQ(told, std::vector<int32_t>{65});
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].Currency, "soft");
    EXPECT_EQ(changes[0].Change, 25);
    EXPECT_EQ(changes[1].Currency, "hard");
    EXPECT_EQ(changes[1].Change, -2);
    // An event carries both balances, not just the one that moved. This one was raised by the hard
    // payment of 2, yet it also reports the soft balance of 65.
    EXPECT_EQ(changes[1].Soft, 65);
    EXPECT_EQ(changes[1].Hard, 5);
}

TEST_F(CurrencyServicesTest, ABalanceNeverWrapsNorGoesBelowZero) {
    PlayerPrefs::SetInt("sc.value", Largest - 5);
    PlayerPrefs::SetInt("hc.value", -9); // a store written by hand
    Start();
    // A negative stored balance is read as zero, so the additions below start from 0 and not from
    // -9.
    EXPECT_EQ(hard->GetCurrencyAmount(), 0);

    // There is room for 5 more, so adding 100 fills the balance to the limit and drops the other
    // 95.
    soft->OnCurrencyAmountChange(100);
    EXPECT_EQ(soft->GetCurrencyAmount(), Largest);
    EXPECT_EQ(changes.back().Change, 5); // what was really added

    Testing::LogCapture log;
    hard->OnCurrencyAmountChange(3);
    // A payment larger than the balance is refused as a whole. It is not reduced to what is there:
    // 3 - 4 leaves 3, not 0.
    hard->OnCurrencyAmountChange(-4);
    // The smallest int32_t has no positive counterpart in the same type. The amount must be
    // negated in a wider type for the warning to read 2147483648, which is one more than even a
    // full balance can pay.
    soft->OnCurrencyAmountChange(std::numeric_limits<int32_t>::min());
    EXPECT_EQ(hard->GetCurrencyAmount(), 3);
    EXPECT_EQ(soft->GetCurrencyAmount(), Largest);
    EXPECT_EQ(PlayerPrefs::GetInt("hc.value"), 3);
    EXPECT_EQ(
        log.Texts(LogLevel::Warning),
        (std::vector<std::string>{"A payment of 4 hard is refused: the balance is 3",
                                  "A payment of 2147483648 soft is refused: the balance is 2147483647"}));
    // The two events are the capped soft addition and the hard addition of 3.
    EXPECT_EQ(changes.size(), 2u); // the refusals raised nothing
}

TEST_F(CurrencyServicesTest, PricesComeFromTheSettingsWithoutTheirFraction) {
    PlayerPrefs::SetInt("hc.value", 11);
    PlayerPrefs::SetInt("sc.value", 40);
    Start();
    Settings().SetString("currency.hard.price.sword", "12.9");
    Settings().SetString("currency.soft.price.chest", "35");

    // The second argument is the default price, used when the settings name none. Here the setting
    // wins, and 12.9 is cut to 12, not rounded to 13.
    EXPECT_EQ(hard->GetPrice("sword", 5), 12);
    // The hard currency checks the configured price: 11 does not cover 12, although it would cover
    // the default of 5.
    EXPECT_FALSE(hard->CanIBuyThis("sword", 5));
    EXPECT_FALSE(hard->TryToBuySomething("sword", 5));
    hard->OnCurrencyAmountChange(1);
    EXPECT_TRUE(hard->TryToBuySomething("sword", 5));
    EXPECT_EQ(hard->GetCurrencyAmount(), 0);

    // The soft currency compares with the default price but pays the configured one.
    EXPECT_FALSE(soft->CanIBuyThis("chest", 50));
    // With 40 in hand the check against 50 fails, while the purchase takes the configured 35 and
    // leaves 5.
    EXPECT_TRUE(soft->TryToBuySomething("chest", 50));
    EXPECT_EQ(soft->GetCurrencyAmount(), 5);
    // No price is configured for this id, so the default of 5 is charged and empties the balance.
    EXPECT_TRUE(soft->TryToBuySomething("unpriced", 5));
    EXPECT_EQ(soft->GetCurrencyAmount(), 0);
}

TEST_F(CurrencyServicesTest, NegativePricesAreRefused) {
    PlayerPrefs::SetInt("sc.value", 10);
    PlayerPrefs::SetInt("hc.value", 10);
    Start();
    // A price may be stored as text or as a float. The two services are given one form each, and
    // both must see -50.
    Settings().SetString("currency.soft.price.gift", "-50");
    Settings().SetFloat("currency.hard.price.gift", -50);
    Testing::LogCapture log;
    int errors = 0;

    // The default of 1 would be affordable, so the refusal comes from the configured price. Paying
    // -50 would otherwise raise the balance from 10 to 60.
    EXPECT_FALSE(soft->TryToBuySomething("gift", 1));
    EXPECT_FALSE(hard->TryToBuySomething("gift", 1));
    // The first callback reports success and the second an error. A negative price passed directly
    // must reach the error callback.
    soft->TryToBuySomething(
        -3, [] { FAIL(); }, [&] { ++errors; }, nullptr);
    hard->TryToBuySomething(
        -3, [] { FAIL(); }, [&] { ++errors; }, nullptr, "gift");

    EXPECT_EQ(errors, 2);
    EXPECT_EQ(soft->GetCurrencyAmount(), 10);
    EXPECT_EQ(hard->GetCurrencyAmount(), 10);
    // One warning for each of the four refused attempts.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 4u);
}

TEST_F(CurrencyServicesTest, AShortageOffersMoreCoinsOnlyThroughTheSoftCurrency) {
    PlayerPrefs::SetInt("sc.value", 30);
    Start();
    int softShops = 0;
    int hardShops = 0;
    // The hook counts its calls and returns true, since the counter is at least 1 after the
    // increment.
    soft->openShopTab = [&] { return ++softShops > 0; };
    hard->openShopTab = [&] { return ++hardShops > 0; };
    bool paid = false;

    // A price of 40 against 30 asks for the shop instead of paying. The error callback may be null
    // on this path.
    soft->TryToBuySomething(
        40, [&] { paid = true; }, nullptr, nullptr);
    EXPECT_FALSE(paid);
    EXPECT_EQ(soft->GetCurrencyAmount(), 30);
    EXPECT_EQ(softShops, 1);

    // Through the currency assets that data names.
    Gameplay::TalloSoftCurrency coins("SoftCurrency");
    Gameplay::TalloHardCurrency stones("HardCurrency");
    coins.TryToBuySomething(
        40, [&] { paid = true; }, "");
    // No hard balance was stored, so this is a shortage as well, but the hard shop hook must stay
    // uncalled.
    stones.TryToBuySomething(
        40, [&] { paid = true; }, "");
    EXPECT_FALSE(paid);
    EXPECT_EQ(softShops, 2);
    EXPECT_EQ(hardShops, 0);
    // A price equal to the balance is affordable: 30 - 30 = 0.
    coins.TryToBuySomething(
        30, [&] { paid = true; }, "");
    EXPECT_TRUE(paid);
    EXPECT_EQ(coins.GetCurrencyAmount(), 0);
}

TEST_F(CurrencyServicesTest, SavingTheBalanceDirectlyKeepsItAtZeroOrMoreAndTellsNobody) {
    Start();
    soft->SaveSoftCurrency(-5);
    hard->SaveHardCurrency(12);
    // The default of -1 tells a stored zero apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("sc.value", -1), 0);
    EXPECT_EQ(hard->GetCurrencyAmount(), 12);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(changes.empty());
}

TEST_F(CurrencyServicesTest, TheCheatKeysWorkOnlyInDeveloperMode) {
    test.runtime().device().isDeveloperBuild = true;
    Start();
    auto* developer = Engine::GameObject::Create("DeveloperMode")
                          ->AddComponent<Common::Behaviours::DeveloperModeBehaviour>();
    // The key is held for one frame and released for another, so the next press is seen as a new
    // one.
    auto press = [&](Engine::KeyCode key) {
        Engine::InputSystem::Get().SetKey(key, true);
        test.Frame();
        Engine::InputSystem::Get().SetKey(key, false);
        test.Frame();
    };
    // A developer build alone is not enough: the mode is still off, so neither key may change a
    // balance.
    press(Engine::KeyCode::Alpha3);
    press(Engine::KeyCode::Alpha4);
    EXPECT_EQ(soft->GetCurrencyAmount(), 0);
    EXPECT_EQ(hard->GetCurrencyAmount(), 0);

    developer->DeveloperOn();
    press(Engine::KeyCode::Alpha3);
    press(Engine::KeyCode::Alpha4);
    EXPECT_EQ(soft->GetCurrencyAmount(), 10);
    EXPECT_EQ(hard->GetCurrencyAmount(), 10);
}

class StartGrantTest : public CurrencyServicesTest {
protected:
    // Sends the download notice by hand, so a test can first set the session number and the amount
    // that the grant depends on.
    void Downloaded() { model->FindModule<CurrencyModule>()->OnModelDownloaded(); }
};

TEST_F(StartGrantTest, TheFirstStartGetsTheStartAmountOnceForTheDataFolder) {
    Start(); // the first start of a data folder: its session number becomes 1
    ASSERT_EQ(PlayerPrefs::GetInt("playerSessionNo"), 1);
    Settings().SetInt("currency.hard.start.amount", 30);
    Downloaded();
    // The amount is still 30, but the mark written by the first notice stops a second grant, which
    // would give 60.
    Downloaded(); // told again in the same start
    EXPECT_EQ(hard->GetCurrencyAmount(), 30);
    EXPECT_EQ(changes.size(), 1u);
    // The mark goes to the store with the balance, in the same frame's commit.
    EXPECT_EQ(PlayerPrefs::GetInt(CurrencyModule::StartGrantKey), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("hc.value"), 30);
}

TEST_F(StartGrantTest, LaterStartsAndNegativeAmountsGrantNothing) {
    Start();
    // Any session number but the first must block the grant, even with a valid amount and no mark
    // in the store.
    PlayerPrefs::SetInt("playerSessionNo", 2);
    Settings().SetInt("currency.hard.start.amount", 30);
    Downloaded();
    EXPECT_EQ(hard->GetCurrencyAmount(), 0);

    // Back in the first session, so the negative amount is now the one reason left to refuse.
    PlayerPrefs::SetInt("playerSessionNo", 1);
    Settings().SetInt("currency.hard.start.amount", -30);
    Testing::LogCapture log;
    Downloaded();
    EXPECT_EQ(hard->GetCurrencyAmount(), 0);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "The start grant of -30 hard currency (currency.hard.start.amount) is refused: a grant "
                     "is never negative"));
    // Neither refusal may leave the mark, because the mark stands for a grant that was made.
    EXPECT_FALSE(PlayerPrefs::HasKey(CurrencyModule::StartGrantKey));
}

} // namespace
