/*
 * Checks two widgets that show a currency balance and keep it up to date. Each reads the balance
 * when it is set up and then follows the changes its currency manager reports, until it is given
 * another currency or destroyed. Balances are put into the preferences before the scene is built,
 * since the managers start from them.
 */
#include "economy/currencies/CurrencyItemUI.h"

#include "economy/currencies/CurrencyDisplay.h"
#include "economy/currencies/CurrencyItemView.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/economy/support/EconomyScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TEST(CurrencyItemUITest, ItShowsTheBalanceAndFollowsItsChanges) {
    Testing::TestRuntime test;
    Engine::PlayerPrefs::SetInt("sc.value", 120);
    EconomyTesting::EconomyScene scene;
    scene.Build(false);
    int shopOpened = 0;
    // Counts the call and returns true in one expression, as the count is above 0 after the
    // increment.
    scene.coins->openShopTab = [&] { return ++shopOpened > 0; };
    Engine::GameObject* canvas = Engine::CreateUIObject("Canvas");
    auto* item = Gameplay::BuildCurrencyItemView(canvas, "Coins", scene.softAsset, 0, 0)
                     ->GetComponent<Gameplay::CurrencyItemUI>();
    test.Frame();
    EXPECT_EQ(item->amountText.Get()->text, "120");

    // The argument is a change and not a new balance: 120 - 20 = 100.
    scene.coins->OnCurrencyAmountChange(-20);
    EXPECT_EQ(item->amountText.Get()->text, "100");
    item->addButton.Get()->onClick.Invoke();
    EXPECT_EQ(shopOpened, 1);

    // Without a way to more currency the plus button goes.
    item->Init(scene.hardAsset.get(), nullptr);
    EXPECT_FALSE(item->addButton.Get()->GetGameObject().activeSelf());
    EXPECT_EQ(item->amountText.Get()->text, "0");
    scene.coins->OnCurrencyAmountChange(5);
    EXPECT_EQ(item->amountText.Get()->text, "0"); // no longer the coins'
}

} // namespace

namespace {

TEST(CurrencyDisplayTest, TheNamedServiceShowsItsBalanceAndAnotherTypeIsAConfigurationError) {
    Testing::TestRuntime test;
    Engine::PlayerPrefs::SetInt("hc.value", 9);
    EconomyTesting::EconomyScene scene;
    scene.Build(false);
    Engine::GameObject* widget = Engine::CreateUIObject("Gems");
    // Kept inactive until its fields are set, because the display finds its manager and shows the
    // balance on becoming active.
    widget->SetActive(false);
    auto* display = widget->AddComponent<Gameplay::CurrencyDisplay>();
    display->CurrencyManagerType = &Engine::Type::Of<Gameplay::HardCurrencyManager>();
    display->AmountText = widget->AddComponent<Engine::Text>();
    widget->SetActive(true);
    EXPECT_EQ(display->AmountText.Get()->text, "9");
    scene.stones->OnCurrencyAmountChange(3);
    EXPECT_EQ(display->AmountText.Get()->text, "12");
    Engine::Destroy(widget);
    // Destruction is finished by the frame, so the change after it must no longer reach the widget
    // or its text.
    test.Frame();
    scene.stones->OnCurrencyAmountChange(1); // the destroyed widget no longer listens

    Engine::GameObject* wrong = Engine::CreateUIObject("Wrong");
    wrong->SetActive(false);
    // The chest manager exists in the scene but is no currency manager, so the type can be found
    // and still be wrong for a display.
    wrong->AddComponent<Gameplay::CurrencyDisplay>()->CurrencyManagerType =
        &Engine::Type::Of<Chests::ChestManager>();
    // Listens from before the activation, which is when the type is checked and the single error
    // logged.
    Testing::LogCapture log;
    wrong->SetActive(true);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
}

} // namespace
