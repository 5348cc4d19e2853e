#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace States {

// The consent popup's view: the page's message, the policy address and the accept button.
class PolicyPopupStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> rightButton;
    Engine::Ref<Engine::Text> rightButtonText;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Text> urlText;
};

} // namespace States
