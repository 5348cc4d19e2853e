#pragma once

namespace Engine {
class GameObject;
}

namespace Common::GameUI {

// Where the game registers the toaster's template.
inline constexpr const char* ToasterTemplatePath = "UI/Toaster";

// The toaster's template: a box of the named colour "toast.background" with one centred label that fades and
// swells in on "Show" and fades out on "Hide" (0.18 s each, in real time).
Engine::GameObject* BuildToasterView(Engine::GameObject* parent);

} // namespace Common::GameUI
