#pragma once

namespace Engine {
class GameObject;
}

namespace States {

// The consent popup's view template: a panel over a dimmed screen with the page's message, the
// policy address and the accept button.
Engine::GameObject* BuildPolicyPopupView(Engine::GameObject* parent);

} // namespace States
