#pragma once

namespace Common::Managers {
class StateMachineManager;
}
class DataAssetsManager;

namespace Game {

struct MatchAssets;

// The main menu's tabs, as children of the menu: the arena tab, which the menu opens first.
void AddMenuTabs(Common::Managers::StateMachineManager& stateMachine, const DataAssetsManager& registry,
                 const MatchAssets& assets);

} // namespace Game
