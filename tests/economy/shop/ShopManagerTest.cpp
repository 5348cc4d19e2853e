/*
 * Runs the shop from purchase to pickup, with one item for sale and two currencies. A buy checks
 * the balance, pays through the currency and then calls the item's pickup behaviour, which here
 * only records its calls. The same shop entries also feed the header's currency widgets and the
 * free chest tile, and the tile adds a refilling stock that decides between a free unit and a paid
 * one. The player's coins are stored before the scene is built, because the balance is loaded from
 * there.
 */
#include "economy/shop/ShopManager.h"

#include "economy/currencies/CurrencyItemUI.h"
#include "economy/currencies/CurrencyItemView.h"
#include "economy/shop/PeriodicFreeChestItemUI.h"
#include "economy/stock/AutoRefreshingStock.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/items/AbstractPickupBehaviour.h"
#include "gameplay/items/ItemDefinition.h"
#include "tests/economy/support/EconomyScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Gameplay::AutoRefreshingStock;
using Gameplay::ShopManager;

// Counts the pickups of its item.
class ShopItemPickup : public ItemVInventory::AbstractPickupBehaviour {
public:
    // Answering true reports the pickup as done; the recorded pairs let tests check both how often
    // it ran and with what values.
    bool Pickup(int32_t amount, int32_t level) override {
        picked.push_back({amount, level});
        return true;
    }
    void OnFailPickup(int32_t, int32_t) override {}
    std::vector<std::pair<int32_t, int32_t>> picked;
};

// A shop selling a sword for 100 coins, with the coins ("soft") and gems ("hard") as currencies
// and the coins as the default; the player has 150 coins.
class ShopManagerTest : public ::testing::Test {
protected:
    ShopManagerTest() {
        // Has to come before Build, which loads the coins from the store.
        Engine::PlayerPrefs::SetInt("sc.value", 150);
        Engine::GameObject* sword = Engine::GameObject::Create("sword");
        item = sword->AddComponent<ItemVInventory::ItemDefinition>();
        // The pickup behaviour sits on a child object that the item names as its parent for such
        // behaviours, not on the sword itself.
        item->DropBehaviourParent = Engine::GameObject::Create("Pickups", sword);
        pickups = item->DropBehaviourParent.Get()->AddComponent<ShopItemPickup>();
        scene.Build(false, [&](Engine::GameObject* root) {
            // The shop is filled inside the build callback, while the scene is still being put
            // together, so its entries are there by the first frame.
            shop = CoreTesting::AddManager<ShopManager>(root);
            shop->defaultCurrency = scene.softAsset;
            // The gems have no picture on purpose: the header test relies on this to see the
            // widget fall back to its own.
            shop->currencies = {{"soft", coinsSprite, scene.softAsset, nullptr},
                                {"hard", nullptr, scene.hardAsset, nullptr}};
            shop->shopItems = {{"sword", "soft", "weapons", 100, item, nullptr}};
        });
        test.Frame();
    }
    // Refers into the shop's own list, so the reference is good only while shopItems is not
    // changed.
    const ShopManager::ShopItem& Sword() const { return shop->shopItems.front(); }

    Testing::TestRuntime test;
    EconomyTesting::EconomyScene scene;
    std::shared_ptr<Engine::Sprite> coinsSprite = std::make_shared<Engine::Sprite>("coins", nullptr);
    // These point into the built scene and are set by the constructor; the fixture does not free
    // them.
    ShopManager* shop = nullptr;
    ItemVInventory::ItemDefinition* item = nullptr;
    ShopItemPickup* pickups = nullptr;
};

TEST_F(ShopManagerTest, ABuyPaysThePriceThenPicksTheItemUpOnceAndAShortBalanceChangesNothing) {
    EXPECT_TRUE(Sword().Unlocked());
    EXPECT_TRUE(shop->Buy("sword"));
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 50);
    ASSERT_EQ(pickups->picked.size(), 1u);
    // One buy hands over an amount of 1 at level 0.
    EXPECT_EQ(pickups->picked.front(), std::make_pair(1, 0));

    // 50 coins left: refused, nothing paid, nothing picked up.
    EXPECT_FALSE(Sword().Unlocked());
    EXPECT_FALSE(Sword().Buy());
    EXPECT_FALSE(shop->Buy("shield")); // no such entry
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 50);
    EXPECT_EQ(pickups->picked.size(), 1u);
}

TEST_F(ShopManagerTest, CurrenciesAreFoundByIdAndAnUnknownIdFallsBackToTheDefaultWithAnError) {
    EXPECT_EQ(shop->GetCurrency("hard"), scene.hardAsset.get());
    EXPECT_EQ(shop->GetCurrencyItem(scene.hardAsset.get())->id, "hard");
    EXPECT_EQ(shop->GetCurrencyItem("ruby")->id, "soft"); // the default's entry
    // Only lookups by id fall back to the default; an object that is no listed currency gives
    // null.
    EXPECT_EQ(shop->GetCurrencyItem(scene.coins), nullptr); // the service is not the asset

    // The capture starts after the lookups above, so the single error belongs to the GetCurrency
    // call below.
    Testing::LogCapture log;
    EXPECT_EQ(shop->GetCurrency("ruby"), scene.softAsset.get());
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{"Couldn't find currency for id: ruby"});
    EXPECT_EQ(Sword().GetCurrency(), scene.softAsset.get());
}

TEST_F(ShopManagerTest, AHeaderCurrencyTakesItsPictureAndNameFromTheShopEntry) {
    Engine::GameObject* canvas = Engine::CreateUIObject("Canvas");
    auto* coins = Gameplay::BuildCurrencyItemView(canvas, "Coins", scene.softAsset, 0, 0)
                      ->GetComponent<Gameplay::CurrencyItemUI>();
    // The name text is attached before the frame in which the widget takes its values from the
    // shop entry.
    coins->nameText = canvas->AddComponent<Engine::Text>();
    test.Frame();
    EXPECT_EQ(coins->image.Get()->sprite, coinsSprite);
    EXPECT_EQ(coins->currencyName, "soft");
    EXPECT_EQ(coins->nameText.Get()->text, "soft");
    EXPECT_EQ(coins->amountText.Get()->text, "150");

    // An entry without a picture keeps the widget's own.
    auto* gems = Gameplay::BuildCurrencyItemView(canvas, "Gems", scene.hardAsset, 0, 100)
                     ->GetComponent<Gameplay::CurrencyItemUI>();
    test.Frame();
    EXPECT_EQ(gems->image.Get()->sprite, scene.hardAsset->CurrencySprite());
    EXPECT_EQ(gems->currencyName, "hard");
}

TEST_F(ShopManagerTest, TheFreeChestTileOpensAFreeUnitThenCountsDownAndSellsAtItsPrice) {
    // The stock has to exist before the tile uses it: one unit in hand, at most one, refilled
    // after 3600 seconds.
    AutoRefreshingStock::InitStockItem(Gameplay::PeriodicFreeChestItemUI::StockKey, 3600, 1, 1);
    Engine::GameObject* tileObject = Engine::CreateUIObject("FreeChest");
    auto* tile = tileObject->AddComponent<Gameplay::PeriodicFreeChestItemUI>();
    tile->timerText = Engine::CreateUIObject("Timer", tileObject)->AddComponent<Engine::Text>();
    tile->priceText = Engine::CreateUIObject("Price", tileObject)->AddComponent<Engine::Text>();
    tile->buyButton = Engine::CreateUIObject("Buy", tileObject)->AddComponent<Engine::Button>();
    std::vector<bool> results;
    tile->SetUp(Sword(), [&](bool bought) { results.push_back(bought); });
    // Joins both texts with a bar, so an empty timer shows as nothing before the bar.
    const auto shown = [&] { return tile->timerText.Get()->text + "|" + tile->priceText.Get()->text; };
    test.Frame();
    EXPECT_EQ(shown(), "|Open");

    // The free unit: picked up without paying.
    tile->buyButton.Get()->onClick.Invoke();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(pickups->picked.size(), 1u);
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 150);
    EXPECT_EQ(AutoRefreshingStock::GetStockCount(Gameplay::PeriodicFreeChestItemUI::StockKey), 0);
    // Half of the 3600 seconds has passed, so 1800 remain, shown as 00:30:00, and the price
    // replaces the word Open.
    test.Frame(1800);
    EXPECT_EQ(shown(), "Free in: 00:30:00|100");

    // No unit: the button buys at the price, then refuses when the coins are short.
    tile->buyButton.Get()->onClick.Invoke();
    // The first paid click takes the coins from 150 to 50; this second one finds less than 100 and
    // reports false.
    tile->buyButton.Get()->onClick.Invoke();
    EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(pickups->picked.size(), 2u);
    EXPECT_EQ(scene.coins->GetCurrencyAmount(), 50);

    // Together with the earlier 1800 seconds this completes the hour. The paid buy in between
    // neither restarted the cooldown nor took a unit from the stock.
    test.Frame(1800);
    EXPECT_EQ(shown(), "|Open");
}

} // namespace
