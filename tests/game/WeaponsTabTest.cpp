/*
 * Opens the weapons tab in a running main scene and reads the cards, the upgrade panel, the tab's
 * mark and the saved preferences as a player's actions change them. Shards and weapons are granted
 * through reward assets, coins through the currency manager, and buttons are pressed by invoking
 * their click events. Cards are filled over more than one frame, so the tests step frames before
 * they read them. Levels are stored from 0 but shown from 1.
 */
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/items/Backpack.h"
#include "economy/rewards/RewardType.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/game/MatchTesting.h"
#include "tests/game/MenuRun.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/WeaponCard.h"
#include "ui/menu/WeaponSubstate.h"
#include "ui/menu/shop/ShopSubstate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The weapons tab of the game's main menu on the game's weapons: the sword (common) and the
// daggers (uncommon) owned from the start, the axe and the hammer (rare) and the scythe (epic)
// locked; the sword's first upgrade costs 2 shards and 50 coins.
namespace {

using MainMenu::WeaponCard;
using MainMenu::WeaponSubstate;
using MatchTesting::Manager;
using Bus = UEM::UniversalEventsMagistral;

class WeaponsTabTest : public ::testing::Test {
protected:
    WeaponsTabTest() { game = std::make_unique<MatchTesting::MainSceneMatch>(); }

    MainMenu::MenuState* Menu() const { return game->machine->GetStateInstance<MainMenu::MenuState>(); }
    WeaponSubstate* Tab() const { return game->machine->GetStateInstance<WeaponSubstate>(); }
    MainMenu::WeaponSubstateConnector* View() const { return Tab()->connector(); }
    // The locked cards arrive a frame after the owned ones, so the three frames leave a complete
    // list for Card to index.
    void Open() {
        Menu()->PushState<WeaponSubstate>(true);
        game->Frames(3);
    }
    bool Marked() const { return MenuRun::TabMarked(*Menu(), Tab()); }
    ItemVInventory::Backpack* Backpack() const { return Tab()->BackpackReference->As<ItemVInventory::Backpack>(); }
    Gameplay::TalloSoftCurrencyManager* Coins() const { return Manager::Get<Gameplay::TalloSoftCurrencyManager>(); }
    // The kind names a reward asset, and claiming it does the rest: 3 of "Shards.Common" end up as
    // 3 sword shards in the backpack.
    void Grant(const std::string& kind, float amount) const {
        game->registry->GetAsset<Rewards::RewardType>(kind)->Claim(amount);
    }
    // The index is the place on screen, not in the backpack: with the starting weapons 0 is the
    // daggers, 1 the sword and 3 the hammer.
    WeaponCard& Card(size_t index) const { return *View()->WeaponCards.at(index).Get(); }
    static std::string Text(const Engine::Ref<Engine::Text>& label) { return label.Get()->text; }
    // Looks at the whole hierarchy, so a button under a hidden parent counts as hidden even if its
    // own flag is on.
    static bool Shown(const Engine::Ref<Engine::Button>& button) { return button.Get()->gameObject()->activeInHierarchy(); }

    std::unique_ptr<MatchTesting::MainSceneMatch> game;
};

TEST_F(WeaponsTabTest, OwnedCardsComeFirstTheRarestFirstThenTheLockedOnesGreyedTheCommonestFirst) {
    Menu()->PushState<WeaponSubstate>(true);
    EXPECT_EQ(View()->WeaponCards.size(), 2u) << "the owned cards at once";
    game->Frame();
    ASSERT_EQ(View()->WeaponCards.size(), 5u) << "the locked ones a frame later";

    std::vector<std::string> names;
    for (size_t i = 0; i < 5; ++i) {
        names.push_back(Text(Card(i).NameText));
    }
    // Rarity falls among the owned cards and rises among the locked ones: uncommon, common, then
    // rare, rare, epic.
    EXPECT_EQ(names, (std::vector<std::string>{"Twin daggers", "Sword", "Axe", "Hammer", "Scythe"}));
    WeaponCard& sword = Card(1);
    EXPECT_EQ(Text(sword.LevelText), "LVL 1");
    EXPECT_EQ(Text(sword.RequiredShardsText), "0/2");
    EXPECT_FALSE(Shown(sword.UpgradeButton)) << "no shards yet";
    // The bar fills by a fraction: a strength of 10 on a scale of 50 gives 0.2.
    EXPECT_FLOAT_EQ(sword.StrengthImage.Get()->fillAmount(), 10.0f / 50);
    EXPECT_FALSE(sword.ShowWhenLocked.front().Get()->activeSelf());
    WeaponCard& hammer = Card(3);
    EXPECT_EQ(Text(hammer.RequiredShardsText), "LOCKED");
    EXPECT_TRUE(hammer.ShowWhenLocked.front().Get()->activeSelf()) << "greyed under its lock";
    EXPECT_FALSE(hammer.LevelText.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(hammer.UpgradeButton));
    // The frames in the rarities' colours: common, then rare.
    const auto frame = [](const WeaponCard& card) { return card.GetComponent<Engine::Image>()->color; };
    // Channels are bytes divided by 255, so 0x9A, which is 154, becomes about 0.60.
    EXPECT_EQ(frame(sword), Engine::Color(0x9A / 255.0f, 0xA3 / 255.0f, 0xB5 / 255.0f));
    EXPECT_EQ(frame(hammer), Engine::Color(0x4D / 255.0f, 0x8C / 255.0f, 0xF0 / 255.0f));
    hammer.ToastCard.Get()->onClick.Invoke();
    game->Frame();
    EXPECT_EQ(game->Toast(), "OPEN CHEST TO UNLOCK");
}

TEST_F(WeaponsTabTest, TheMarkShowsOnTheFirstRunAndWhenAWeaponBecomesUpgradableUntilTheTabIsOpened) {
    game->Frame();
    EXPECT_TRUE(Marked()) << "the first run";
    Open();
    EXPECT_FALSE(Marked());
    // Opening the tab stores what the player has now seen: two owned weapons and none ready to
    // upgrade. The default of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(WeaponSubstate::LAST_OWNED_KEY, -1), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(WeaponSubstate::LAST_TO_UPGRADE_KEY, -1), 0);

    Menu()->PushState(0, true); // the arena tab
    game->Frame();
    EXPECT_FALSE(Marked());
    // Two shards are just enough for the first upgrade. No coins are granted, so the mark depends
    // on shards alone.
    Grant("Shards.Common", 2);
    game->Frame();
    EXPECT_TRUE(Marked()) << "the sword can go up now";
    // One weapon is now upgradable against a stored 0, which raises the mark; the stored count
    // moves to 1 only when the tab is opened.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(WeaponSubstate::LAST_TO_UPGRADE_KEY, -1), 0) << "not acknowledged yet";
    Open();
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(WeaponSubstate::LAST_TO_UPGRADE_KEY, -1), 1);

    Menu()->PushState(0, true);
    // The hammer makes three owned weapons where two were last seen.
    Grant("Weapon.hammer", 1);
    game->Frame();
    EXPECT_TRUE(Marked()) << "a new weapon from a reward";
}

TEST_F(WeaponsTabTest, AnUpgradeShortOfCoinsChangesNothingAndOneThatCanBePaidIsPaidThenGranted) {
    Grant("Shards.Common", 3);
    Open();
    WeaponCard& sword = Card(1);
    ASSERT_TRUE(Shown(sword.UpgradeButton));
    // The card's button opens the comparison panel and spends nothing; payment waits for the
    // panel's own button.
    sword.UpgradeButton.Get()->onClick.Invoke();
    ASSERT_TRUE(View()->UpgradePanel.Get()->activeSelf());
    EXPECT_EQ(Text(View()->BeforeCard.Get()->LevelText), "LVL 1");
    EXPECT_EQ(Text(View()->AfterCard.Get()->LevelText), "LVL 2");
    // The gain is relative to the present value: (12 - 10) / 10 is 20%.
    EXPECT_EQ(Text(View()->AfterCard.Get()->StrengthTextUpgrade), "+20%") << "12 over 10";
    EXPECT_EQ(Text(View()->AfterCard.Get()->SpeedTextUpgrade), "+0%");
    EXPECT_EQ(Text(View()->UpgradeButtonTextSoft), "50");
    // The panel opens even without the coins and its button still takes a click. The colour alone
    // shows that the price is out of reach.
    EXPECT_EQ(View()->ButtonColorController.Get()->repeater, Tab()->DisableRepeater) << "no coins";

    View()->UpgradeButton.Get()->onClick.Invoke();
    game->Frame();
    EXPECT_TRUE(dynamic_cast<MainMenu::ShopChestsSubstate*>(Menu()->CurrentSubState())) << "the shop offers coins";
    auto* items = Backpack();
    // The failed attempt must leave both sides of the trade alone: all 3 shards are kept and the
    // stored level is still 0.
    EXPECT_EQ(items->GetItemCount("sword_shard"), 3);
    EXPECT_EQ(items->GetLevel(Tab()->WeaponType.get(), "sword"), 0);

    Coins()->OnCurrencyAmountChange(70);
    // The shop has taken the tab's place, so the tab and its panel must be opened again.
    Open();
    Card(1).UpgradeButton.Get()->onClick.Invoke();
    EXPECT_EQ(View()->ButtonColorController.Get()->repeater, Tab()->EnableRepeater);
    std::vector<Events::CurrencyFigures> upgrades;
    Bus::Instance().RegisterForEvent<Events::WeaponUpgradeEvent>(
        UEM::EventCallback::FromLambda([&](const UEM::EventContext& context) {
            // The figures are copied out of the event so they can be checked after the callback
            // has returned.
            upgrades.push_back(static_cast<const Events::CurrencyFigures&>(*context.Translate<Events::WeaponUpgradeEvent>()));
        }),
        Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
    View()->UpgradeButton.Get()->onClick.Invoke();
    // No frame runs between the click and these checks: the level, both payments and the save must
    // be finished when the click returns. The shards go from 3 to 1 and the coins from 70 to 20.
    EXPECT_FALSE(View()->UpgradePanel.Get()->activeSelf());
    EXPECT_EQ(items->GetLevel(Tab()->WeaponType.get(), "sword"), 1);
    EXPECT_EQ(items->GetItemCount("sword_shard"), 1);
    EXPECT_EQ(Coins()->GetCurrencyAmount(), 20);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("sc.value"), 20);
    EXPECT_FALSE(game->test.runtime().preferences().HasUnsavedChanges()) << "saved at once";
    EXPECT_EQ(upgrades.size(), 1u);
    // The event carries the balance before the payment, with the change beside it: 70 and -50.
    EXPECT_EQ(upgrades.at(0).Silver, 70);
    EXPECT_EQ(upgrades.at(0).SilverDelta, -50);
    game->Frame();
    EXPECT_EQ(Text(Card(1).LevelText), "LVL 2") << "the cards refilled";
    // One shard is left over, and the next level asks for 4.
    EXPECT_EQ(Text(Card(1).RequiredShardsText), "1/4");
    EXPECT_EQ(View()->WeaponCards.size(), 5u) << "no new cards";
}

TEST_F(WeaponsTabTest, AWeaponAtItsHighestLevelShowsMaxLevelAndNoUpgrade) {
    // Stored level 4 is shown as 5, the highest. The 20 shards make sure the missing button is due
    // to the level and not to a lack of shards.
    Backpack()->SetLevel(Tab()->WeaponType.get(), "sword", 4);
    Grant("Shards.Common", 20);
    Open();
    EXPECT_EQ(Text(Card(1).LevelText), "LVL 5");
    EXPECT_EQ(Text(Card(1).RequiredShardsText), "MAX LEVEL");
    EXPECT_FALSE(Shown(Card(1).UpgradeButton));
}

} // namespace
