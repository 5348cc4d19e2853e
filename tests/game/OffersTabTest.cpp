/*
 * Runs the main scene with the local ad fill switched on and follows one offer from its tile to
 * its rewards. The test opens the offers tab, presses the first tile, checks the offer's screen,
 * presses its button and lets the game run until the claim screen is up. It then compares the
 * currencies with the amounts noted beforehand, reads the stored preferences from disk, claims,
 * and looks at the tab again. The steps depend on game time passing between them.
 */
#include "ads/networks/LocalAdFill.h"
#include "economy/chests/ChestManager.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/offerpacks/OfferpackManager.h"
#include "economy/offerpacks/OfferpackUniversalState.h"
#include "economy/rewards/ClaimRewardsState.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/MatchTesting.h"
#include "tests/support/TempFolder.h"
#include "ui/menu/OfferpackSubstate.h"
#include "ui/widgets/ImageWithTextDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The offers tab of the game's main menu with the shipped offers: an offer obtained by a rewarded
// ad, which the local ad networks fill in their fill mode.
namespace {

using MatchTesting::Manager;

class OffersTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Names under "invalid" are reserved and do not resolve, so no room server is reached.
        // Preferences are made persistent in the temporary folder because the test later opens the
        // file they are stored in.
        Engine::RuntimeConfig config = MatchTesting::MainSceneMatch::RoomServerConfig("rooms.invalid:7420");
        config.persistentPreferences = true;
        config.device.persistentDataPath = data.path();
        game = std::make_unique<MatchTesting::MainSceneMatch>(std::move(config));
        Common::Managers::LocalAdFill::SetSwitch(true);
    }
    // The switch is static and outlives the fixture, so it is turned back off for the tests that
    // follow in the same process.
    void TearDown() override { Common::Managers::LocalAdFill::SetSwitch(false); }
    MainMenu::MenuState* Menu() const { return game->machine->GetStateInstance<MainMenu::MenuState>(); }
    // The offers' tiles as their labels show them.
    static std::vector<std::string> Tiles(MainMenu::OfferpackSubstate& tab) {
        std::vector<std::string> names;
        for (auto* display :
             tab.connector()->gameObject()->GetComponentsInChildren<Common::GameUI::ImageWithTextDisplay>(false)) {
            names.push_back(display->text.Get()->text);
        }
        return names;
    }

    // Declared before the game and therefore destroyed after it: the folder is still there while
    // the game shuts down.
    Testing::TempFolder data;
    std::unique_ptr<MatchTesting::MainSceneMatch> game;
};

TEST_F(OffersTabTest, AnOfferObtainedByARewardedAdGrantsItsRewardsAndLeavesTheList) {
    Menu()->PushState<MainMenu::OfferpackSubstate>(true);
    game->Frames(2);
    auto* tab = dynamic_cast<MainMenu::OfferpackSubstate*>(Menu()->CurrentSubState());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Tiles(*tab), (std::vector<std::string>{"STARTER PACK", "GOLDEN DEAL"}));
    // The run is longer than one rebuild of the tiles, so a count that is still 2 shows that the
    // new tiles replaced the old ones instead of being added to them.
    game->Run(1.5); // made again each second
    EXPECT_EQ(Tiles(*tab).size(), 2u);

    // The amounts before the purchase are noted so that the later checks do not depend on what a
    // new player starts with.
    auto* coins = Manager::Get<Gameplay::TalloSoftCurrencyManager>();
    auto* stones = Manager::Get<Gameplay::HardCurrencyManager>();
    const int32_t coinsBefore = coins->GetCurrencyAmount();
    const int32_t stonesBefore = stones->GetCurrencyAmount();
    // Child 0 is the first tile, STARTER PACK, which is why GOLDEN DEAL is the one left at the
    // end.
    tab->connector()->gameObject()->GetChild(0)->GetComponent<Engine::Button>()->onClick.Invoke();
    game->Frames(2);
    ASSERT_TRUE(game->IsCurrent<Offers::OfferpackUniversalState>());
    auto* screen = game->machine->GetStateInstance<Offers::OfferpackUniversalState>();
    std::vector<std::string> rewards;
    for (auto* display : screen->connector()->RewardsParent.Get()->GetComponentsInChildren<Common::GameUI::ImageWithTextDisplay>(false)) {
        rewards.push_back(display->text.Get()->text);
    }
    EXPECT_EQ(rewards, (std::vector<std::string>{"500", "15", " Silver chest"}));
    EXPECT_EQ(screen->connector()->BuyButtonText.Get()->text, "WATCH AD");
    // Only the start of the text is compared, without the seconds, because the countdown from one
    // day has already begun.
    EXPECT_EQ(screen->connector()->RemainingTimeText.Get()->text.rfind("0d:23h:59m:", 0), 0u)
        << screen->connector()->RemainingTimeText.Get()->text;

    screen->connector()->BuyButton.Get()->onClick.Invoke();
    game->Run(7); // the test ad plays and the rewarded service pays
    // The coins and stones, and the silver chest, whose claim screen grants what it held.
    ASSERT_TRUE(game->IsCurrent<States::ClaimRewardsState>());
    // These are lower bounds: with 100 coins before, 600 or more passes. The 500 and 15 are the
    // rewards shown on the offer's screen above.
    EXPECT_GE(coins->GetCurrencyAmount(), coinsBefore + 500);
    EXPECT_GE(stones->GetCurrencyAmount(), stonesBefore + 15);
    // Read from the file while the game is still running and before the claim, so the purchase and
    // the coins must have been stored by this point, not at shutdown.
    const auto stored = Engine::PreferenceStore::ReadOnlyCopy(data.path() / "preferences.sqlite", "a copy");
    EXPECT_NE(stored->GetString(Offers::OfferpackManager::PrefsKey).find("\"WasBought\" : true"), std::string::npos)
        << stored->GetString(Offers::OfferpackManager::PrefsKey);
    EXPECT_EQ(stored->GetInt("sc.value"), coins->GetCurrencyAmount());
    game->machine->GetStateInstance<States::ClaimRewardsState>()->Claim();
    game->Run(2);
    ASSERT_TRUE(game->IsCurrent<MainMenu::MenuState>());
    EXPECT_EQ(Tiles(*tab), std::vector<std::string>{"GOLDEN DEAL"});
}

} // namespace
