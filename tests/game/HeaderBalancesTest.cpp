/*
 * Changes both currency balances through their managers, reads them back from the menu header's
 * text, then starts a second game on the same stored data and expects the same texts.
 */
#include "economy/currencies/CurrencyItemUI.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Text.h"
#include "tests/game/MatchTesting.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using MatchTesting::Manager;

// The balance the menu's header shows for that currency ("SoftCurrency", "HardCurrency").
std::string Shown(const MatchTesting::MainSceneMatch& game, const std::string& currency) {
    // Works once the menu has been pushed, as its header hangs below the menu's connector.
    auto* menu = game.machine->GetStateInstance<MainMenu::MenuState>();
    Engine::Transform* item =
        menu->connector()->gameObject()->transform().Find("Header/Balances/" + currency);
    return item ? item->GetGameObject().GetComponent<Gameplay::CurrencyItemUI>()->amountText.Get()->text
                : std::string("(no widget)");
}

// The header follows every change of a balance, and a second start shows what the first stored.
TEST(HeaderBalancesTest, TheHeaderShowsTheBalancesAndASecondStartTheSame) {
    // Declared outside the inner block, so the folder outlives the first game and is still there
    // for the second.
    Testing::TempFolder data;
    Engine::RuntimeConfig config = MatchTesting::MainSceneMatch::RoomServerConfig("rooms.invalid:7420");
    // RoomServerConfig switches this off; without it the second start would have nothing stored to
    // show.
    config.persistentPreferences = true;
    config.device.persistentDataPath = data.path();
    {
        // The block ends the first game before the second is constructed, so the two runtimes
        // never overlap.
        MatchTesting::MainSceneMatch first(config);
        EXPECT_EQ(Shown(first, "SoftCurrency"), "0");
        // The balance starts at 0, so a change of 125 is also the amount shown.
        Manager::Get<Gameplay::TalloSoftCurrencyManager>()->OnCurrencyAmountChange(125);
        Manager::Get<Gameplay::HardCurrencyManager>()->OnCurrencyAmountChange(7);
        EXPECT_EQ(Shown(first, "SoftCurrency"), "125");
        EXPECT_EQ(Shown(first, "HardCurrency"), "7");
        first.Frame(); // the frame's commit
    }
    MatchTesting::MainSceneMatch second(config);
    EXPECT_EQ(Shown(second, "SoftCurrency"), "125");
    EXPECT_EQ(Shown(second, "HardCurrency"), "7");
}

} // namespace
