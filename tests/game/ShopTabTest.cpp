/*
 * Buys from the shop's pages the way a player does: open a page in the menu, take a tile from its
 * place, invoke its button, step a few frames and answer the popup. What happened is then read
 * from the currency managers, the purchase events collected by the fixture and the preferences
 * file. One test skips the tiles and calls products built by hand, to reach combinations that must
 * be refused. Clicks that open a popup or a page need frames stepped before the result is looked
 * up.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestInfoState.h"
#include "economy/chests/ChestManager.h"
#include "economy/currencies/CurrencyAsset.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/rewards/RewardData.h"
#include "economy/shop/BuyableCurrencyProduct.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/MatchTesting.h"
#include "tests/support/TempFolder.h"
#include "ui/colors/ColorController.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/menu/shop/ShopSubstate.h"
#include "ui/menu/shop/UiCurrencyShopItem.h"
#include "ui/menu/shop/UiShop3dChestItemForCurrency.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupState.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The shop's tabs in the game's main menu with the shipped products: chests bought with coins and
// with the hard currency from a test grant, confirmed in the universal popup.
namespace {

using MainMenu::ShopChestsSubstate;
using MatchTesting::Manager;

// Runs every test on its own match, with preferences written to a temporary folder so that the
// saved state can be read back from disk.
class ShopTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RuntimeConfig config = MatchTesting::MainSceneMatch::RoomServerConfig("rooms.invalid:7420");
        // Both settings are needed for OnDisk: the first makes the preferences persistent, the
        // second puts their file in the folder that OnDisk reads.
        config.persistentPreferences = true;
        config.device.persistentDataPath = data.path();
        game = std::make_unique<MatchTesting::MainSceneMatch>(std::move(config));
        // The managers belong to the match made just above, so they can be looked up only after
        // it; the fixture keeps plain pointers and does not own them.
        coins = Manager::Get<Gameplay::TalloSoftCurrencyManager>();
        stones = Manager::Get<Gameplay::HardCurrencyManager>();
        Bus::Instance().RegisterForEvent<Events::PackageBoughtEvent>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                auto bought = context.Translate<Events::PackageBoughtEvent>();
                // One purchase becomes one string of name, silver change and gold change, such as
                // "ShopWoodenChest -300 0". Coins are reported as silver and the hard currency as
                // gold.
                packages.push_back(bought->PackageName + " " + std::to_string(bought->SilverDelta) + " " +
                                   std::to_string(bought->GoldDelta));
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Scene);
    }
    using Bus = UEM::UniversalEventsMagistral;
    MainMenu::MenuState* Menu() const { return game->machine->GetStateInstance<MainMenu::MenuState>(); }
    // Gives null when the current substate after two frames is not a T, so callers can check that
    // the page really opened.
    template <class T> T* Open() {
        Menu()->PushState<T>(true);
        game->Frames(2);
        return dynamic_cast<T*>(Menu()->CurrentSubState());
    }
    // The tile of product i on the open page (the newest, when the page was just made again).
    template <class T> T* Tile(MainMenu::ShopSubstate& tab, size_t i) const {
        // An index past the last place throws from at(), while a place without a tile gives null
        // below. Taking the last child matters after a page is made again, when an older tile may
        // still be there: with two children, index 1 is used.
        Engine::GameObject* place = tab.connector()->shopItemsParent.at(i).Get();
        return place->childCount() > 0 ? place->GetChild(place->childCount() - 1)->GetComponent<T>()
                                       : nullptr;
    }
    // Null unless the popup state is the current one, so a null result means that no popup is
    // showing, even if the state's instance exists.
    States::DefaultUniversalPopup* Popup() const {
        auto* state = game->machine->GetStateInstance<States::UniversalPopupState>();
        return game->IsCurrent<States::UniversalPopupState>() && state ? state->GetPopup() : nullptr;
    }
    // Names the colour the tile's controller points at instead of comparing colour values, so the
    // checks do not depend on the shades chosen.
    static std::string ButtonColour(MainMenu::UiShopItemForCurrency& tile) {
        return tile.buttonColorController.Get()->repeater->GetName();
    }
    // Opens the file itself, not the running game's store, so it shows only what has already been
    // written. Integers are turned into text to let both kinds of value be compared as strings; a
    // missing key gives "(none)".
    std::string OnDisk(const std::string& key) const {
        const auto store =
            Engine::PreferenceStore::ReadOnlyCopy(data.path() / "preferences.sqlite", "a copy");
        return store->HasKey(key) ? (store->values().at(key).index() == 0 ? std::to_string(store->GetInt(key))
                                                                          : store->GetString(key))
                                  : std::string("(none)");
    }

    // Declared before the match, so it is destroyed after it: the folder outlives the game that
    // keeps its preferences there.
    Testing::TempFolder data;
    std::unique_ptr<MatchTesting::MainSceneMatch> game;
    Gameplay::TalloSoftCurrencyManager* coins = nullptr;
    Gameplay::HardCurrencyManager* stones = nullptr;
    std::vector<std::string> packages;
};

TEST_F(ShopTabTest, ChestsBoughtWithCoinsAndWithTheHardCurrencyOnceConfirmed) {
    // The manager takes a change, not a new balance, so the difference to the wanted amount is
    // passed: from 200 coins it would be +800.
    coins->OnCurrencyAmountChange(1000 - coins->GetCurrencyAmount());
    stones->OnCurrencyAmountChange(65 - stones->GetCurrencyAmount());
    auto* tab = Open<ShopChestsSubstate>();
    ASSERT_NE(tab, nullptr);
    auto* wooden = Tile<MainMenu::UiShop3dChestItemForCurrency>(*tab, 0);
    ASSERT_NE(wooden, nullptr);
    EXPECT_EQ(wooden->productName.Get()->text, "Wooden chest");
    EXPECT_EQ(wooden->priceText.Get()->text, "300");
    EXPECT_EQ(wooden->priceImage.Get()->sprite, coins->CurrencySprite());
    EXPECT_EQ(ButtonColour(*wooden), "shop.buy");
    EXPECT_EQ(wooden->objectParent.Get()->childCount(), 1) << "the chest's model";

    // Cancelled: nothing changes.
    wooden->buyButton.Get()->onClick.Invoke();
    game->Frames(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetObject("TitleText")->GetComponent<Engine::Text>()->text,
              "Do you want to buy Wooden chest?");
    Popup()->returnButton.Get()->onClick.Invoke();
    game->Frames(2);
    EXPECT_EQ(coins->GetCurrencyAmount(), 1000);

    // Confirmed: paid, the chest goes to the opening queue, reported; on disk together.
    wooden->buyButton.Get()->onClick.Invoke();
    game->Frames(2);
    Popup()->GetActionButton("ConfirmButton")->onClick.Invoke();
    // No frame is stepped between the confirmation and these checks, so payment, saving and the
    // event must all happen inside the click: 1000 - 300 = 700.
    EXPECT_EQ(coins->GetCurrencyAmount(), 700);
    EXPECT_EQ(OnDisk("sc.value"), "700");
    // The saved queue holds the chest's asset id and not its name, so the id's digits are what to
    // look for.
    const int32_t woodenId =
        game->registry->GetAssetId(game->registry->GetAsset<Chests::Chest>("Wooden").get());
    EXPECT_NE(OnDisk(Chests::ChestManager::queueKey).find(std::to_string(woodenId)), std::string::npos)
        << "the chest is on disk with the payment, before the frame's end";
    EXPECT_EQ(packages, std::vector<std::string>{"ShopWoodenChest -300 0"});
    game->Frames(3);

    // The golden chest for 60 of the stones (65 and the wooden chest's loot); the tiles are made
    // again and the golden one, now out of reach, turns to the disabled colour.
    Menu()->PushState<ShopChestsSubstate>(true);
    game->Frames(2);
    const int32_t stonesBefore = stones->GetCurrencyAmount(); // the wooden chest's loot may hold some
    auto* golden = Tile<MainMenu::UiShop3dChestItemForCurrency>(*tab, 2);
    EXPECT_EQ(golden->priceImage.Get()->sprite, stones->CurrencySprite());
    golden->buyButton.Get()->onClick.Invoke();
    game->Frames(2);
    Popup()->GetActionButton("ConfirmButton")->onClick.Invoke();
    EXPECT_EQ(stones->GetCurrencyAmount(), stonesBefore - 60);
    EXPECT_EQ(packages.back(), "ShopGoldenChest 0 -60");
    game->Frames(1);
    // The tile is fetched anew because the purchase makes the tiles again, and the pointer from
    // before may be stale. Without stones in the loot, 65 - 60 leaves 5, too few for another chest
    // at 60.
    EXPECT_EQ(ButtonColour(*Tile<MainMenu::UiShop3dChestItemForCurrency>(*tab, 2)), "shop.buy.disabled");
}

// Out of reach: no confirmation, and the way to more of that currency opens (the page selling it).
TEST_F(ShopTabTest, AProductOutOfReachOpensTheWayToMoreOfItsCurrency) {
    // Taking away the whole balance leaves exactly 0, so the golden chest is out of reach whatever
    // the match started with.
    stones->OnCurrencyAmountChange(-stones->GetCurrencyAmount());
    auto* tab = Open<ShopChestsSubstate>();
    Tile<MainMenu::UiShop3dChestItemForCurrency>(*tab, 2)->buyButton.Get()->onClick.Invoke();
    game->Frames(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_NE(dynamic_cast<MainMenu::ShopGemsSubstate*>(Menu()->CurrentSubState()), nullptr);
    EXPECT_TRUE(packages.empty());
}

// A product that cannot be sold is refused with a message before anything is paid.
TEST_F(ShopTabTest, AProductThatCannotBeSoldIsRefusedAndNothingIsTaken) {
    // 500 coins cover the highest price below, 100, so a refusal cannot come from a lack of money.
    coins->OnCurrencyAmountChange(500 - coins->GetCurrencyAmount());
    auto soft = game->registry->GetAsset<Gameplay::CurrencyAsset>("SoftCurrency");
    auto kindless = std::make_shared<Shop::BuyableCurrencyProduct>("Kindless");
    // Init is not called, so this reward has no kind, while its price is valid.
    kindless->rewardData = std::make_shared<Rewards::RewardData>();
    kindless->currencyWithAmount = {100, soft};
    auto negative = std::make_shared<Shop::BuyableCurrencyProduct>("Negative");
    negative->rewardData = std::make_shared<Rewards::RewardData>();
    negative->rewardData->Init(game->registry->GetAsset<Rewards::RewardType>("Soft"), 10);
    negative->currencyWithAmount = {-50, soft};
    auto unpaid = std::make_shared<Shop::BuyableCurrencyProduct>("Unpaid");
    // Shares the valid reward of the product above and sets no price, so the price is the only
    // thing that can make it unsellable.
    unpaid->rewardData = negative->rewardData;
    Testing::LogCapture log;
    for (const auto& product : {kindless, negative, unpaid}) {
        EXPECT_FALSE(product->CanBuy()) << product->ItemId();
        EXPECT_FALSE(product->TryBuy()) << product->ItemId();
        product->Confirm(); // even a confirmation reached somehow takes nothing
        game->Frame();
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(game->Toast(), "This product cannot be bought") << product->ItemId();
    }
    EXPECT_EQ(coins->GetCurrencyAmount(), 500);
    EXPECT_TRUE(packages.empty());
    // Two warnings for each product, 3 x 2 = 6. The capture starts just before the loop, so an
    // unrelated warning logged during it would break the count as well.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 6u);
}

TEST_F(ShopTabTest, TheGemsPageShowsEachPackWithItsBonusAndAChestTileItsContents) {
    auto* gems = Open<MainMenu::ShopGemsSubstate>();
    ASSERT_NE(gems, nullptr);
    auto* small = Tile<MainMenu::UiCurrencyShopItem>(*gems, 0);
    auto* medium = Tile<MainMenu::UiCurrencyShopItem>(*gems, 1);
    EXPECT_EQ(small->rewardAmount.Get()->text, "+10");
    // A pack without a bonus has its label's object switched off, so visibility is checked here
    // and the wording only for the pack that has one.
    EXPECT_FALSE(small->bonusText.Get()->gameObject()->activeSelf());
    EXPECT_EQ(medium->rewardAmount.Get()->text, "+55");
    EXPECT_TRUE(medium->bonusText.Get()->gameObject()->activeSelf());
    EXPECT_EQ(medium->bonusText.Get()->text, "10% Bonus!");
    EXPECT_EQ(medium->priceText.Get()->text, "7500");
    EXPECT_EQ(medium->priceImage.Get()->sprite, coins->CurrencySprite());

    auto* chests = Open<ShopChestsSubstate>();
    // Place 1 lies between the wooden chest at 0 and the golden one at 2. Its info button leads to
    // a state of the game's state machine, not to a menu page, hence the check through IsCurrent.
    Tile<MainMenu::UiShop3dChestItemForCurrency>(*chests, 1)->infoButton.Get()->onClick.Invoke();
    game->Frames(2);
    ASSERT_TRUE(game->IsCurrent<States::ChestInfoState>());
}

} // namespace
