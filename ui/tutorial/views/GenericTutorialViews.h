#pragma once

namespace Engine {
class GameObject;
}

// Ready view templates for tutorials built in code (the game's own tutorials set none): an info
// panel across the screen with a translated hint ("Tutorial/InfoPanel") and an arrow pointing
// along +x with its tip at the object's place ("Tutorial/Arrow").
inline constexpr const char* TutorialInfoPanelTemplatePath = "Tutorial/InfoPanel";
inline constexpr const char* TutorialArrowTemplatePath = "Tutorial/Arrow";

Engine::GameObject* BuildTutorialInfoPanelView(Engine::GameObject* parent);
Engine::GameObject* BuildTutorialArrowView(Engine::GameObject* parent);
