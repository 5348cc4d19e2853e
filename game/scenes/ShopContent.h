#pragma once

class DataAssetsManager;

namespace Engine {
class GameObject;
}
namespace Common::Managers {
class StateMachineManager;
}

namespace Game {

// The offers service below the managers, with the offers of "Content/Offers".
void AddOffers(Engine::GameObject* managers, const DataAssetsManager& registry);
// The shop's two tabs and the offers tab below the menu: the products of "Content/Shop" on their
// pages; the coins' and the hard currency's way to more (a shortage) opens the page that sells them.
void AddShopTabs(Common::Managers::StateMachineManager& stateMachine, const DataAssetsManager& registry,
                 Engine::GameObject* managers);

} // namespace Game
