#pragma once

namespace Engine {
class GameObject;
}

namespace States {

// The empty screen's view template: a bare object over the whole screen.
Engine::GameObject* BuildDummyStateView(Engine::GameObject* parent);

} // namespace States
