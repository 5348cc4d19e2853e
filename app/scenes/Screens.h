#pragma once

namespace Engine {
class GameObject;
}
namespace Common::Managers {
class StateMachineManager;
}

namespace App {

// The main scene's interface services below the managers container: the canvas service with the
// main canvas (and its event system), the named colours and the screen orientation.
void AddScreenServices(Engine::GameObject* managers);

// The screens below the state machine: the loading screen (the starting state), the consent popup
// and the main menu.
void AddScreens(Common::Managers::StateMachineManager& stateMachine);

} // namespace App
