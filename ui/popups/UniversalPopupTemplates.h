#pragma once

namespace Engine {
class GameObject;
}

namespace States {

// The universal popup's templates: "GenericPopup" (a title and a confirm button) and
// "GenericAdPopup" (the same, its confirm button showing that it plays an ad), both with a return
// button in the panel's corner.
inline constexpr const char* GenericPopupTemplatePath = "Popups/GenericPopup";
inline constexpr const char* GenericAdPopupTemplatePath = "Popups/GenericAdPopup";

Engine::GameObject* BuildGenericPopupView(Engine::GameObject* parent);
Engine::GameObject* BuildGenericAdPopupView(Engine::GameObject* parent);

} // namespace States
