#pragma once

namespace Engine {
class GameObject;
}

namespace States {

// The gameplay screen's view template: its five full-screen pages, of which only the black one is
// shown at first. The root and the in-game page take no pointer, so the arena's controls below
// them stay reachable while the match runs.
Engine::GameObject* BuildGameplayStateView(Engine::GameObject* parent);

} // namespace States
