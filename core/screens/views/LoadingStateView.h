#pragma once

namespace Engine {
class GameObject;
}

namespace States {

// The loading screen's view template: the title picture over the whole screen, on black.
Engine::GameObject* BuildLoadingStateView(Engine::GameObject* parent);

} // namespace States
