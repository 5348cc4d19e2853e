#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Toggle;
} // namespace Engine

namespace States {

// The consent popup's view: the page's message (scrolled), the accept button, the "More info"
// button, the acceptance checkbox with its label, and the background and logo pictures.
class PolicyPopupStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> rightButton;
    Engine::Ref<Engine::Button> leftButton;
    Engine::Ref<Engine::GameObject> checkboxGroup;
    Engine::Ref<Engine::Toggle> checkbox;
    Engine::Ref<Engine::Text> rightButtonText;
    Engine::Ref<Engine::Text> leftButtonText;
    Engine::Ref<Engine::Text> checkboxText;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::ScrollRect> messageScrollRect;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> logo;
};

} // namespace States
