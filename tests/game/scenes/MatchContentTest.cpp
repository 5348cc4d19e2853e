/*
 * Checks the match content that the main scene brings along, then follows one set of choices
 * through the managers. Equipping a weapon has to update the shared current-weapon value, and the
 * arena and weapon events together with the trophy standing have to end up in the local player
 * info and the arena unlocks. The steps build on each other, so their order matters.
 */
#include "game/scenes/MatchContent.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/arenas/ArenaUnlockManager.h"
#include "economy/items/Equipment.h"
#include "economy/items/ItemsManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/scenes/SceneManager.h"
#include "game/GameContent.h"
#include "game/scenes/MainScene.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/content/weapons/WeaponStats.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Common::Managers::Manager;
using Bus = UEM::UniversalEventsMagistral;

// The main scene holds the game's content: the arenas by index, the weapons by registry index, the
// equipment that makes a weapon the current one, and the player card that follows the menu's
// choices and the trophies.
TEST(MatchContentTest, TheMainSceneCarriesTheArenasWeaponsAndPlayerCard) {
    Testing::TestRuntime test;
    // Capturing starts before the load, so the last loop also covers messages from the scene's
    // start and not just from the events raised here.
    Testing::LogCapture log;
    Game::RegisterGameContent();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(Game::MainSceneName));
    auto* registry = Manager::Get<DataAssetsManager>();
    auto* items = Manager::Get<ItemVInventory::ItemsManager>();
    auto* playerInfo = Manager::Get<PlayerInfoManager>();
    auto* unlocks = Manager::Get<ArenaUnlockManager>();
    ASSERT_TRUE(registry && items && playerInfo && unlocks);

    auto arenas = registry->GetAssetsFromCategory<ArenaConfig>(ArenaConfig::CategoryName);
    ASSERT_TRUE(arenas);
    // The index 3 used below needs at least four arenas. An arena's position in the category must
    // equal its own index.
    ASSERT_GE(arenas->size(), 4u);
    EXPECT_EQ(arenas->at(3)->GetIndex(), 3);
    EXPECT_TRUE(unlocks->IsArenaUnlocked(0));
    EXPECT_FALSE(unlocks->IsArenaUnlocked(3));

    auto* equipment = registry->GetAsset<ReferenceValue>(Game::EquipmentAssetName)->As<ItemVInventory::Equipment>();
    auto* currentWeapon = registry->GetAsset<ReferenceValue>(Game::CurrentWeaponAssetName).get();
    ASSERT_TRUE(equipment);
    auto* axe = items->GetTemplate("axe")->GetComponent<WeaponItemDefinition>();
    ASSERT_TRUE(axe);
    // The 2 given to Equip returns in GetStrength(2) below: the flat damage read from the weapon's
    // stats must match the strength for the value it was equipped with.
    ASSERT_TRUE(equipment->Equip(axe, 2));
    // Equip is the only call made here, so the current-weapon asset has to be written as a result
    // of it.
    EXPECT_EQ(currentWeapon->Value(), axe->WeaponData().get());
    EXPECT_EQ(axe->WeaponData()->Stats()->GetFlatDamage(nullptr), axe->GetStrength(2));
    EXPECT_EQ(axe->GetDescription(0), "+25% DAMAGE TO RED CRYSTALS\n40% SLOWER FALLING WHILE IN THE AIR"); // stats, skills and texts from data

    Bus::Instance().RaiseEvent<Events::ArenaSelectedEvent>(std::make_shared<Events::ArenaSelectedEvent>(arenas->at(1)),
                                                          nullptr, Bus::EventLifeTime::Scene);
    Bus::Instance().RaiseEvent<Events::WeaponSelectedEvent>(std::make_shared<Events::WeaponSelectedEvent>(axe), nullptr,
                                                           Bus::EventLifeTime::Scene);
    // The player info below combines three sources: the arena event, the weapon event and this
    // standing, which supplies the 350 and the final 1.
    Manager::Get<PlayerStandingManager>()->SetStanding({.Trophies = 350, .GlobalTier = 1});
    // No backpack yet: the weapon's level is not known.
    EXPECT_EQ(playerInfo->LocalPlayerInfo, PlayerInfo(1, items->GetItemIndex("axe"), -1, 350, 1));
    EXPECT_EQ(playerInfo->PlayerWeapon(), axe);
    // With 350 trophies arena 2 is open, and the last index agrees with it. Arenas 0 and 3 were
    // checked earlier, before a standing was set.
    EXPECT_TRUE(unlocks->IsArenaUnlocked(2));
    EXPECT_EQ(unlocks->GetLastIndex(), 2);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("refused"), std::string::npos) << line.text;
    }
}

} // namespace
