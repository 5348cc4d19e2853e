#include "economy/chests/ClaimRerollableChestState.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/chests/ChestManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/PopupPanel.h"

namespace States {

using Common::Managers::Manager;

void ClaimRerollableChestState::StartState(
    std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(startParameter);
    const auto* chests = Manager::Get<Chests::ChestManager>();
    if (!chests || !chests->CanAddChest()) {
        Claim();
        return;
    }
    if (auto parameter = std::dynamic_pointer_cast<ClaimRerollableChestStateStartParameter>(startParameter)) {
        context = parameter->context;
    }
    if (Engine::Button* button = connector()->claimButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*button, [this] { Claim(); });
    }
}

void ClaimRerollableChestState::Claim() {
    if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PopState();
    }
}

Engine::GameObject* BuildClaimRerollableChestStateView(Engine::GameObject* parent) {
    auto popup =
        Common::GameUI::PopupPanel::Build(parent, "ClaimRerollableChestStateView", {760, 460},
                                          "chest.win.title", "A chest for your win", "chest.claim", "Claim");
    auto* connector = popup.root->AddComponent<ClaimRerollableChestStateConnector>();
    connector->claimButton = popup.button;
    connector->panel = popup.panel;
    connector->chestText =
        Common::GameUI::PopupPanel::Label(popup.content, "ChestText", "", {680, 120}, {}, 40);
    return popup.root;
}

} // namespace States
