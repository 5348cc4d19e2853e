#include "core/events/values/ReferenceValue.h"
#include "economy/items/Equipment.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/matchmaking/MatchmakingState.h"
#include "tests/game/MatchTesting.h"
#include "ui/colors/ColorController.h"
#include "ui/menu/ArenaSubstate.h"
#include "ui/menu/ArenaSubstateArenaView.h"
#include "ui/menu/WeaponCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The arena tab of the game's main menu, with the game's arenas (Meadow, Desert, Glacier,
// Volcano: 0, 100, 300 and 700 trophies) and the starting weapons (sword, daggers).
namespace {

using MainMenu::ArenaSubstate;
using MatchTesting::Manager;

class ArenaTabTest : public ::testing::Test {
protected:
    // The main scene with the menu on top and that many trophies, the arena tab opened again.
    // The connection check answers `connected` (no room server runs here).
    void Open(int trophies) {
        game = std::make_unique<MatchTesting::MainSceneMatch>();
        Manager::Get<MultiplayerManager>()->AddConnectionQuery(
            MultiplayerManager::ConnectionQuery::FromLambda([this] { return connected; }));
        Manager::Get<PlayerStandingManager>()->SetStanding({.Trophies = trophies, .GlobalTier = 1});
        Menu()->PushState(0, false);
        game->Frames(40);
        tab = dynamic_cast<ArenaSubstate*>(Menu()->CurrentSubState());
        ASSERT_NE(tab, nullptr) << "the menu opens on the arena tab";
        view = tab->connector();
    }
    MainMenu::MenuState* Menu() const { return game->machine->GetStateInstance<MainMenu::MenuState>(); }
    MainMenu::ArenaSubstateArenaView* ArenaPage() const {
        return view->CurrentPage()->gameObject()->GetComponent<MainMenu::ArenaSubstateArenaView>();
    }
    MainMenu::WeaponCard* WeaponPage() const {
        return view->CurrentPage()->gameObject()->GetComponentInChildren<MainMenu::WeaponCard>();
    }
    std::string ShownWeapon() const { return tab->OwnedWeapons.at(static_cast<size_t>(tab->SelectedWeapon))->id; }
    static void Press(const Engine::Ref<Engine::Button>& button) { button.Get()->onClick.Invoke(); }
    ItemVInventory::Equipment* Equipment() const {
        return tab->EquipmentReference->As<ItemVInventory::Equipment>();
    }

    bool connected = true;
    std::unique_ptr<MatchTesting::MainSceneMatch> game;
    ArenaSubstate* tab = nullptr;
    MainMenu::ArenaSubstateConnector* view = nullptr;
};

TEST_F(ArenaTabTest, OpensOnTheHighestUnlockedArenaAndTheArrowsWrapOntoALockedOne) {
    Open(150);
    EXPECT_EQ(Menu()->SubStates().front().Get(), tab) << "the first of the menu's tabs";
    EXPECT_EQ(tab->SelectedArena, 1);
    EXPECT_EQ(ArenaPage()->ArenaNameText.Get()->text, "Desert");
    EXPECT_TRUE(ArenaPage()->Trophy.Get()->activeSelf());
    EXPECT_FALSE(ArenaPage()->LockedOverlay.Get()->activeSelf());
    EXPECT_TRUE(view->StartGameButton.Get()->interactable());
    EXPECT_FALSE(view->ExitArenaButton.Get()->gameObject()->activeSelf());
    EXPECT_GT(ArenaPage()->GemsParent.Get()->gameObject()->childCount(), 1) << "gem icons and the others label";
    // Every picture of the page exists: the arena's, its crystals' and the recommended weapon's.
    EXPECT_TRUE(ArenaPage()->ArenaImage.Get()->sprite);
    EXPECT_TRUE(ArenaPage()->RecomendedWeaponImage.Get()->sprite);
    for (auto* icon : ArenaPage()->GemsParent.Get()->gameObject()->GetComponentsInChildren<Engine::Image>(true)) {
        EXPECT_TRUE(icon->sprite) << icon->gameObject()->GetName() << " shows no picture";
    }

    Press(view->ArrowLeft);
    EXPECT_EQ(ArenaPage()->ArenaNameText.Get()->text, "Meadow");
    EXPECT_FALSE(ArenaPage()->Trophy.Get()->activeSelf());
    // A second press within the slide destroys the page still sliding out.
    Engine::Ref<Engine::RectTransform> slidingOut = view->oldArenaContent;
    Press(view->ArrowLeft);
    game->Frame();
    EXPECT_FALSE(slidingOut) << "the first old page is gone";
    EXPECT_EQ(tab->SelectedArena, 3) << "left of the first arena is the last";
    EXPECT_EQ(ArenaPage()->ArenaNameText.Get()->text, "Volcano");
    EXPECT_TRUE(ArenaPage()->LockedOverlay.Get()->activeSelf());
    EXPECT_EQ(ArenaPage()->requiredTrophiesText.Get()->text, "700");
    EXPECT_FALSE(view->StartGameButton.Get()->interactable());
    EXPECT_EQ(view->StartGameButtonColor.Get()->repeater, view->DisabledButton);
    // The old page slides out to the right, the new one comes from the left.
    EXPECT_LT(view->CurrentPage()->anchoredPosition().x, 0);
    game->Frames(40);
    EXPECT_FLOAT_EQ(view->CurrentPage()->anchoredPosition().x, 0);
    EXPECT_FALSE(view->oldArenaContent);

    Press(view->ArrowRight);
    EXPECT_EQ(tab->SelectedArena, 0);
    EXPECT_TRUE(view->StartGameButton.Get()->interactable());
    game->Frame();
    EXPECT_EQ(view->StartGameButtonColor.Get()->repeater, view->ActiveButton);
}

TEST_F(ArenaTabTest, WithoutAConnectionPlayOnlyShowsTheToast) {
    Open(0);
    connected = false;
    game->Frame();
    EXPECT_EQ(view->StartGameButtonColor.Get()->repeater, view->DisabledButton);
    EXPECT_TRUE(view->StartGameButton.Get()->interactable()) << "a press gives the toast";
    Press(view->StartGameButton);
    game->Frame();
    EXPECT_EQ(game->Toast(), "YOU ARE DISCONNECTED. PLEASE CHECK YOUR INTERNET CONNECTION");
    EXPECT_FALSE(tab->IsArenaSelected);
}

// Confirming an arena opens the weapons on its recommended weapon when owned, else on the first
// owned one, the rarest (the daggers are rarer than the sword); play equips the shown weapon, keeps it for the next start and opens matchmaking, which
// falls back to the bot.
TEST_F(ArenaTabTest, TheArenaThenAnOwnedWeaponAndPlayStartsTheMatchWithIt) {
    Open(400);
    EXPECT_EQ(ArenaPage()->ArenaNameText.Get()->text, "Glacier");
    Press(view->StartGameButton);
    ASSERT_TRUE(tab->IsArenaSelected);
    EXPECT_EQ(game->assets.gameConfig->SelectedArena()->GetIndex(), 2);
    EXPECT_EQ(ShownWeapon(), "daggers") << "the hammer is not owned";
    EXPECT_EQ(WeaponPage()->NameText.Get()->text, "Twin daggers");
    EXPECT_EQ(WeaponPage()->LevelText.Get()->text, "LVL 1");
    EXPECT_TRUE(view->ExitArenaButton.Get()->gameObject()->activeSelf());

    Press(view->ExitArenaButton);
    EXPECT_FALSE(tab->IsArenaSelected);
    Press(view->ArrowLeft); // Desert, whose recommended weapon is the daggers
    Press(view->StartGameButton);
    EXPECT_EQ(ShownWeapon(), "daggers");
    Press(view->ArrowRight);
    EXPECT_EQ(ShownWeapon(), "sword");
    Press(view->ArrowRight);
    EXPECT_EQ(ShownWeapon(), "daggers") << "past the last weapon is the first";
    Press(view->StartGameButton);

    EXPECT_FALSE(tab->IsArenaSelected) << "back in the arena step";
    const auto equipped = Equipment()->GetEquipment();
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0]->id, "daggers");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(ItemVInventory::Equipment::baseIdKey) + "0"), "daggers");
    EXPECT_EQ(Manager::Get<PlayerInfoManager>()->LocalPlayerInfo.ArenaIndex(), 1);
    game->Frame();
    EXPECT_TRUE(game->IsCurrent<Multi::MatchmakingState>());
    game->Run(12);
    EXPECT_TRUE(game->IsCurrent<States::GameplayState>());
    EXPECT_EQ(game->assets.gameConfig->SelectedArena()->GetIndex(), 1);
}

} // namespace
