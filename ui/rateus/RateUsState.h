#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Button;
}

namespace Common::GameUI {

class RateUsStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> returnButton;
};

// The rate-us popup, pushed after a match when the rate-us reminder says so. In this form it asks
// for a rating and closes from its button; the stars and the way to the store and the support form
// come with the popup itself.
class RateUsState : public States::NimboUIState<RateUsStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/RateUsStateConnector";

    RateUsState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // Closes the popup.
    void OnReturn();
};

// The popup's view template.
Engine::GameObject* BuildRateUsStateView(Engine::GameObject* parent);

} // namespace Common::GameUI
