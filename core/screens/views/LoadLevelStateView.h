#pragma once

namespace Engine {
class GameObject;
}

namespace States {

// The level-loading screen's view template: the background over the whole screen, a hidden
// subtitle and a progress bar near the bottom.
Engine::GameObject* BuildLoadLevelStateView(Engine::GameObject* parent);

} // namespace States
