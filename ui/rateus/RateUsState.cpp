#include "ui/rateus/RateUsState.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/widgets/PopupPanel.h"

namespace Common::GameUI {

void RateUsState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(std::move(startParameter));
    if (Engine::Button* button = connector()->returnButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*button, [this] { OnReturn(); });
    }
}

void RateUsState::OnReturn() {
    if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PopState();
    }
}

Engine::GameObject* BuildRateUsStateView(Engine::GameObject* parent) {
    PopupPanel popup = PopupPanel::Build(parent, "RateUsStateView", {760, 460}, "rateus.title", "Rate us",
                                         "rateus.later", "Later");
    Engine::GameObject* message =
        PopupPanel::Label(popup.content, "Message", "", {680, 120}, {}, 36)->gameObject();
    Common::Managers::TranslateText::Add(message, "rateus.message",
                                         "Enjoying the game? Tell us how you like it.");
    popup.root->AddComponent<RateUsStateConnector>()->returnButton = popup.button;
    return popup.root;
}

} // namespace Common::GameUI
