#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/managers/Manager.h"
#include "economy/collection/CollectionManager.h"
#include "economy/collection/CollectionRecipeRepresentation.h"
#include "economy/collection/CollectionRecipesManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/items/Backpack.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/MatchAssets.h"
#include "game/scenes/MatchContent.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/GemType.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/crystals/gems/GemsCollector.h"
#include "gameplay/match/GameplayState.h"
#include "gameplay/match/SummaryState.h"
#include "multiplayer/coordinator/MultiplayerManager.h"
#include "multiplayer/matchmaking/MatchmakingState.h"
#include "tests/game/MenuRun.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TempFolder.h"
#include "tools/roomserver/RoomServerThread.h"
#include "ui/menu/ArenaSubstate.h"
#include "ui/menu/CollectionSubstate.h"
#include "ui/menu/WeaponCard.h"
#include "ui/menu/WeaponSubstate.h"
#include "ui/widgets/ImageWithTextDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A player's progress from the first start, against the game server and the room server on
// loopback (the bot plays): two won matches bring gems into the collection, which the collection
// tab counts; the recipe that is always drawn ("Blade polish": 4 red chips and 2 green chips for
// 3 common shards, the sword's) is claimed from its row; the weapons tab then upgrades the sword
// with those shards and the coins of the two wins, and the arena tab's card and the next match
// show the new level.
namespace ProgressionRunTests {

using Common::Managers::Manager;
using namespace MenuRun;

class ProgressionRunTest : public ::testing::Test {
protected:
    static MainMenu::MenuState* Menu() { return Screen<MainMenu::MenuState>(); }
    static DataAssetsManager* Registry() { return Manager::Get<DataAssetsManager>(); }
    template <class T> static T* OpenTab(Testing::TestRuntime& run) {
        Menu()->PushState<T>(true);
        Pump(run, [] { return false; }, 3);
        return dynamic_cast<T*>(Menu()->CurrentSubState());
    }
    // The match of the first arena with the sword, which is its recommended weapon: the gems the
    // player's collector takes, then a score the bot cannot reach; back on the menu afterwards.
    static void PlayAWonMatch(Testing::TestRuntime& run, const std::vector<std::pair<std::string, std::string>>& gems) {
        auto* arena = OpenTab<MainMenu::ArenaSubstate>(run);
        ASSERT_NE(arena, nullptr);
        Press(arena->connector()->StartGameButton);
        ASSERT_TRUE(Pump(run, [] { return Manager::Get<MultiplayerManager>()->CheckConnection(); }));
        Press(arena->connector()->StartGameButton);
        ASSERT_TRUE(Pump(run, [] { return Current<States::GameplayState>(); }));
        const auto assets = Game::MatchAssets::Find(*Registry());
        ASSERT_TRUE(Pump(run, [&] { return assets.gameTimer->Value() > 0 && assets.gameTimer->Value() < 100; }));
        auto* collector = Engine::FindObjectOfType<GemsCollector>();
        ASSERT_NE(collector, nullptr);
        for (const auto& [crystal, kind] : gems) {
            auto* gem = Engine::GameObject::Create("Gem")->AddComponent<Gem>();
            gem->CrystalType = Registry()->GetAsset<Crystals::CrystalType>(crystal);
            gem->GemType = Registry()->GetAsset<Crystals::GemType>(kind);
            gem->ScoreValue = 10;
            collector->TryCollect(gem);
        }
        assets.playerScore->SetValue(1000000);
        ASSERT_TRUE(Pump(run, [] { return Current<SummaryState>(); }));
        Pump(run, [] { return false; }, 200); // the bot's summary, then the result
        Press(Screen<SummaryState>()->connector()->ToMenuButton);
        ASSERT_TRUE(BackToMenu(run));
    }
    static std::string Cell(MainMenu::CollectionSubstate& tab, int row, int column) {
        Engine::GameObject* line = tab.connector()->collectionRowsParent.Get()->GetChild(row);
        return line->GetChild(column)->GetComponent<Common::GameUI::ImageWithTextDisplay>()->text.Get()->text;
    }

    Testing::TempFolder data;
    Testing::LocalGameServer server;
    Tools::Rooms::RoomServerThread rooms;
};

TEST_F(ProgressionRunTest, TwoWonMatchesARecipeAndAnUpgradeShowInTheTabsAndTheNextMatch) {
    auto run = MenuRun::Start(data.path(), server, rooms);
    ASSERT_TRUE(ReachMenu(*run));
    auto* recipes = Manager::Get<CollectionRecipesManager>();
    ASSERT_EQ(recipes->ActiveRecipes().at(0)->Name, "Blade polish");

    PlayAWonMatch(*run, {{"Red", "Chip"}, {"Red", "Chip"}, {"Green", "Chip"}});
    PlayAWonMatch(*run, {{"Red", "Chip"}, {"Green", "Chip"}, {"Red", "Chip"}, {"Blue", "Cut"}});

    // The collection tab counts the gems of both matches: rows Red, Green, Blue..., columns Chip,
    // Cut, Jewel.
    auto* collection = OpenTab<MainMenu::CollectionSubstate>(*run);
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(Cell(*collection, 0, 0), "4");
    EXPECT_EQ(Cell(*collection, 1, 0), "2");
    EXPECT_EQ(Cell(*collection, 2, 1), "1");
    auto* row = collection->connector()->recipesParent.Get()->GetChild(0)->GetComponent<CollectionRecipeRepresentation>();
    ASSERT_TRUE(row->Button()->interactable());
    auto* backpack = Registry()->GetAsset<ReferenceValue>(Game::BackpackAssetName)->As<ItemVInventory::Backpack>();
    EXPECT_EQ(backpack->GetItemCount("sword_shard"), 0);
    Press(row->button);
    ASSERT_TRUE(Pump(*run, [] { return Current<States::ClaimRewardsState>(); }, 5));
    EXPECT_EQ(backpack->GetItemCount("sword_shard"), 3) << "the recipe's reward arrived";
    ASSERT_TRUE(BackToMenu(*run));
    EXPECT_EQ(Cell(*collection, 0, 0), "0");
    EXPECT_EQ(Cell(*collection, 1, 0), "0");

    // The weapons tab upgrades the sword with those shards and the coins of the two wins.
    auto* coins = Manager::Get<Gameplay::TalloSoftCurrencyManager>();
    const int32_t balance = coins->GetCurrencyAmount();
    EXPECT_GE(balance, 60) << "two wins in the first arena";
    auto* weapons = OpenTab<MainMenu::WeaponSubstate>(*run);
    ASSERT_NE(weapons, nullptr);
    Pump(*run, [] { return false; }, 2);
    MainMenu::WeaponCard* sword = nullptr;
    for (const auto& card : weapons->connector()->WeaponCards) {
        if (card.Get()->NameText.Get()->text == "Sword") {
            sword = card.Get();
        }
    }
    ASSERT_NE(sword, nullptr);
    Press(sword->UpgradeButton);
    Press(weapons->connector()->UpgradeButton);
    EXPECT_EQ(backpack->GetLevel(weapons->WeaponType.get(), "sword"), 1);
    EXPECT_EQ(backpack->GetItemCount("sword_shard"), 1);
    EXPECT_EQ(coins->GetCurrencyAmount(), balance - 50);

    // The arena tab's card shows the new level, and the next match is played with its figures.
    auto* arena = OpenTab<MainMenu::ArenaSubstate>(*run);
    ASSERT_NE(arena, nullptr);
    Press(arena->connector()->StartGameButton);
    auto* card = arena->connector()->CurrentPage()->gameObject()->GetComponentInChildren<MainMenu::WeaponCard>();
    EXPECT_EQ(card->NameText.Get()->text, "Sword");
    EXPECT_EQ(card->LevelText.Get()->text, "LVL 2");
    ASSERT_TRUE(Pump(*run, [] { return Manager::Get<MultiplayerManager>()->CheckConnection(); }));
    Press(arena->connector()->StartGameButton);
    ASSERT_TRUE(Pump(*run, [] { return Current<States::GameplayState>(); }));
    const auto* weapon = Registry()->GetAsset<ReferenceValue>(Game::CurrentWeaponAssetName)->As<Weapons::WeaponData>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Name(), "Sword");
    EXPECT_FLOAT_EQ(weapon->Stats()->GetFlatDamage(nullptr), 12) << "the second level's damage";
}

} // namespace ProgressionRunTests
