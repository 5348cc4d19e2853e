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

// The screens below the state machine: the loading screen (the starting state, which opens the
// main menu), the consent popup, the main menu, the universal popup, the support form and the
// nickname popup; and the developer tools.
void AddScreens(Common::Managers::StateMachineManager& stateMachine);
// What the developer tools add to a state machine: the tests suite screen, made at start when the
// tree has none, and the developer-mode behaviour, made at the end of the start.
void AddDeveloperTools(Common::Managers::StateMachineManager& stateMachine);

} // namespace Game
