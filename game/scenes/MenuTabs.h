#pragma once

#include <memory>

namespace Common::Managers {
class StateMachineManager;
}
namespace MainMenu {
class MenuState;
}
class DataAssetsManager;
class ReferenceValue;

namespace Game {

struct MatchAssets;

// The main menu's tabs, as children of the menu: the arena tab, which the menu opens first, and
// in a developer build the cheat tab last.
void AddMenuTabs(Common::Managers::StateMachineManager& stateMachine, const DataAssetsManager& registry,
                 const MatchAssets& assets);
// The developer cheat tab with its cheat components (speed up chests, currencies, rankings, items
// into the backpack).
void AddCheatTab(MainMenu::MenuState& menu, const DataAssetsManager& registry,
                 const std::shared_ptr<ReferenceValue>& backpack);

} // namespace Game
