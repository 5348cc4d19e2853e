#pragma once

namespace Engine {
class GameObject;
}
namespace Common::Managers {
class StateMachineManager;
}

namespace Game {

// The canvas service below the managers container, with the main canvas and its event system.
void AddCanvasManager(Engine::GameObject* managers);
// The named colours, the toasts and the screen orientation below the managers container.
void AddInterfaceServices(Engine::GameObject* managers);

// The screens below the state machine: the loading screen (the starting state), the consent popup
// and the main menu.
void AddScreens(Common::Managers::StateMachineManager& stateMachine);

} // namespace Game
