#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <vector>

namespace Engine {
class Button;
}

namespace Common::GameUI {

class RateUsStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::Button> returnButton;
    Engine::Ref<Engine::Button> applyButton;
    // Star number i + 1 at position i; each shows its first child while lit.
    std::vector<Engine::Ref<Engine::Button>> starsButtons;
    std::function<void(int starNo)> onApplyButtonClicked;
    std::function<void()> onReturnButtonClicked;
    // The star chosen; -1 until one is.
    int lastSelected = -1;

    // Binds the return, apply and star buttons; no star is lit.
    void Bind();
    // Chooses star number starNo, as pressing it does.
    void StarClicked(int starNo);

protected:
    // The apply button can be pressed once a star is chosen.
    void Update() override;

private:
    void RedrawStars();
};

// The rate-us popup: one to five stars. Five stars open the game's store page and count as rated;
// fewer open the support form (without the e-mail field), whose return brings a fresh rate-us
// popup back.
class RateUsState : public States::NimboUIState<RateUsStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/RateUsStateConnector";

    RateUsState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void OnApply(int starNo);
    // Closes the popup.
    void OnReturn();
};

// The popup's view template.
Engine::GameObject* BuildRateUsStateView(Engine::GameObject* parent);

} // namespace Common::GameUI
