#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Button;
}

// The summary screen's view: the end-of-match panel with the button back to the menu.
class SummaryStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> MenuButton;
};
