/*
 * Fills the main menu with its tabs, each a child object of the menu carrying one substate with a
 * name, a translation key and an icon. Assets are found by name in the registry's scene data, so
 * the content has to be registered before this runs. The arena tab looks up the backpack,
 * equipment and weapon type, and the later tabs take them over from it. A developer build gets one
 * more tab, built by AddCheatTab with its cheat components on the tab's own object.
 */
#include "game/scenes/MenuTabs.h"

#include "core/events/values/ReferenceValue.h"
#include "core/states/StateMachineManager.h"
#include "devtools/cheats/ChestCheats.h"
#include "devtools/cheats/CheatSubstate.h"
#include "devtools/cheats/CurrencyCheat.h"
#include "devtools/cheats/GemsCheat.h"
#include "devtools/cheats/RankingsCheat.h"
#include "devtools/cheats/WeaponsCheats.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Resources.h"
#include "economy/currencies/CurrencyAsset.h"
#include "game/MatchAssets.h"
#include "game/scenes/MatchContent.h"
#include "game/scenes/RegisteredAsset.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/items/ItemType.h"
#include "multiplayer/matchmaking/MatchmakingState.h"
#include "ui/menu/ArenaSubstate.h"
#include "ui/menu/ArenaSubstateView.h"
#include "ui/menu/ChestsSubstate.h"
#include "ui/menu/CollectionSubstate.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/RankingsSubstate.h"
#include "ui/menu/WeaponSubstate.h"

namespace Game {

void AddMenuTabs(Common::Managers::StateMachineManager& stateMachine, const DataAssetsManager& registry,
                 const MatchAssets& assets) {
    // The menu must already be below the state machine, so AddScreens comes before this; all the
    // tabs here are attached to the menu found now.
    auto* menu = stateMachine.gameObject()->GetComponentInChildren<MainMenu::MenuState>(true);
    auto* arena = Engine::GameObject::Create(Engine::Type::Of<MainMenu::ArenaSubstate>().Name(), menu->gameObject())
                      ->AddComponent<MainMenu::ArenaSubstate>();
    arena->_Name = "Arena";
    arena->_TranslationKey = "menu.arena";
    arena->substateSprite = Engine::Resources::Load<Engine::Sprite>(MainMenu::ArenaTabIconPath);
    arena->GameConfig = assets.gameConfig;
    // Null when the name is missing or belongs to an asset of another type; the lookup reports
    // neither, so a renamed item shows up only where the field is used.
    arena->BackpackReference = RegisteredAsset<ReferenceValue>(registry, BackpackAssetName);
    arena->EquipmentReference = RegisteredAsset<ReferenceValue>(registry, EquipmentAssetName);
    arena->WeaponType = RegisteredAsset<ItemVInventory::ItemType>(registry, "Weapon");
    // Matchmaking is named by type, so this tab can be built before or after AddMatchmakingScreen.
    arena->matchmakingState = &Engine::Type::Of<Multi::MatchmakingState>();
    // The menu gets the type of its first tab; another opening tab needs only another type here.
    menu->StateToStart = &Engine::Type::Of<MainMenu::ArenaSubstate>();

    auto* weapons = Engine::GameObject::Create(Engine::Type::Of<MainMenu::WeaponSubstate>().Name(), menu->gameObject())
                        ->AddComponent<MainMenu::WeaponSubstate>();
    weapons->_Name = "Weapons";
    weapons->_TranslationKey = "menu.weapons";
    weapons->substateSprite = Engine::Resources::Load<Engine::Sprite>(MainMenu::WeaponsTabIconPath);
    // Taken from the arena tab instead of looked up again, so both tabs work on the same backpack,
    // equipment and weapon type. The arena tab's fields therefore have to be set first.
    weapons->BackpackReference = arena->BackpackReference;
    weapons->EquipmentReference = arena->EquipmentReference;
    weapons->WeaponType = arena->WeaponType;
    weapons->Currency = RegisteredAsset<Gameplay::CurrencyAsset>(registry, "SoftCurrency");
    // Two separate repeaters, so the colours for a possible and an impossible upgrade can be set
    // independently.
    weapons->EnableRepeater = std::make_shared<GameUI::ColorRepeater>("weapon.upgrade.can");
    weapons->DisableRepeater = std::make_shared<GameUI::ColorRepeater>("weapon.upgrade.cannot");

    auto* chests = Engine::GameObject::Create(Engine::Type::Of<MainMenu::ChestsSubstate>().Name(), menu->gameObject())
                       ->AddComponent<MainMenu::ChestsSubstate>();
    chests->_Name = "Chests";
    chests->_TranslationKey = "menu.chests";
    chests->substateSprite = Engine::Resources::Load<Engine::Sprite>(MainMenu::ChestsTabIconPath);

    auto* collection = Engine::GameObject::Create(Engine::Type::Of<MainMenu::CollectionSubstate>().Name(),
                                                  menu->gameObject())
                           ->AddComponent<MainMenu::CollectionSubstate>();
    collection->_Name = "Collection";
    collection->_TranslationKey = "menu.collection";
    collection->substateSprite = Engine::Resources::Load<Engine::Sprite>(MainMenu::CollectionTabIconPath);
    // A row per crystal colour, a column per gem kind.
    for (const auto& category : registry.AssetCategories) {
        // Picks the list that this category feeds, or null for a category the collection does not
        // show. With 3 items in "CrystalTypes", 4 in "GemTypes" and 2 in "ItemTypes", 3 go to the
        // rows, 4 to the columns and the last 2 are skipped.
        auto* axis = category.CategoryName == "CrystalTypes" ? &collection->rows
                     : category.CategoryName == "GemTypes"   ? &collection->columns
                                                             : nullptr;
        // A null axis yields an empty list, so the body never dereferences it. The conditional
        // makes a temporary copy of the items, which the loop keeps alive until it ends.
        for (const auto& item : axis ? category.Items : std::vector<DataAssetsManager::SOItem>{}) {
            // The registry's order is kept, so it decides the order of the rows and columns.
            axis->push_back(item.SO);
        }
    }

    auto* rankings = Engine::GameObject::Create(Engine::Type::Of<MainMenu::RankingsSubstate>().Name(), menu->gameObject())
                         ->AddComponent<MainMenu::RankingsSubstate>();
    rankings->_Name = "Rankings";
    rankings->_TranslationKey = "menu.rankings";
    rankings->substateSprite = Engine::Resources::Load<Engine::Sprite>(MainMenu::RankingsTabIconPath);

    // Only a developer build has the cheat tab, which the menu lists while developer mode is on.
    if (Engine::Application::isDeveloperBuild()) {
        // The backpack reference is passed on, so the cheats act on the same value as the arena
        // and weapon tabs.
        AddCheatTab(*menu, registry, arena->BackpackReference);
    }
}

void AddCheatTab(MainMenu::MenuState& menu, const DataAssetsManager& registry,
                 const std::shared_ptr<ReferenceValue>& backpack) {
    using namespace MainMenu::Cheat;
    auto* cheats = Engine::GameObject::Create(Engine::Type::Of<MainMenu::CheatSubstate>().Name(), menu.gameObject())
                       ->AddComponent<MainMenu::CheatSubstate>();
    cheats->_Name = "Cheats";
    cheats->_TranslationKey = "menu.cheats";
    cheats->substateSprite = Engine::Resources::Load<Engine::Sprite>(MainMenu::CheatsTabIconPath);
    // The cheat components sit on the same object as the substate, so a new cheat is added here as
    // one more component.
    Engine::GameObject* object = cheats->gameObject();
    object->AddComponent<ChestCheats>();
    auto soft = RegisteredAsset<Gameplay::CurrencyAsset>(registry, "SoftCurrency");
    auto hard = RegisteredAsset<Gameplay::CurrencyAsset>(registry, "HardCurrency");
    // Each currency is listed twice with opposite amounts, 1000 and -1000 for the soft one, 100
    // and -100 for the hard one. Both entries of a pair share one currency asset.
    object->AddComponent<CurrencyCheat>()->Currencies = {{soft, 1000}, {soft, -1000}, {hard, 100}, {hard, -100}};
    object->AddComponent<GemsCheat>();
    object->AddComponent<RankingsCheat>();
    auto* weapons = object->AddComponent<WeaponsCheats>();
    weapons->backpackReference = backpack;
    weapons->typeToCount = {{RegisteredAsset<ItemVInventory::ItemType>(registry, "WeaponShard"), 10, false}};
}

} // namespace Game
