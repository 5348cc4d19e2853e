#pragma once

namespace Engine {
class GameObject;
}

namespace MainMenu {

// The main menu's view template.
Engine::GameObject* BuildMenuStateView(Engine::GameObject* parent);

} // namespace MainMenu
