/*
 * Shows one of several popup templates inside a dimmed view. StartState picks the template,
 * instantiates it under the connector's object, stores its popup component in the connector and
 * then lets the caller's configPopup fill it in. GetPopup reads that reference back, and Close
 * pops the state.
 */
#include "ui/popups/UniversalPopupState.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/ViewLayout.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "ui/popups/DefaultUniversalPopup.h"

namespace States {

void UniversalPopupState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(startParameter);
    auto parameter = std::dynamic_pointer_cast<UniversalPopupStateStartParameter>(startParameter);
    const std::string wanted = parameter ? parameter->templateToSpawn : std::string();
    std::shared_ptr<Engine::Prefab> chosen;
    for (const auto& candidate : availablePopups) {
        // Without a wanted name the first non-null template is taken, so the list's order sets the
        // default. A name that matches nothing does not fall back to it, and the comparison is
        // case-sensitive.
        if (candidate && (wanted.empty() || candidate->GetName() == wanted)) {
            chosen = candidate;
            break;
        }
    }
    if (!chosen) {
        Engine::Log::Error("The universal popup has no template named \"" + wanted +
                           "\"; add it to the universal popup's templates. The popup closes again");
        Close();
        return;
    }
    Engine::GameObject* shown = Engine::Instantiate(*chosen, connector()->gameObject());
    DefaultUniversalPopup* popup = shown->GetComponentInChildren<DefaultUniversalPopup>(true);
    // Stored before configPopup runs, so GetPopup already answers inside that callback.
    connector()->popup = popup;
    if (popup && parameter && parameter->configPopup) {
        parameter->configPopup(*popup);
    }
}

DefaultUniversalPopup* UniversalPopupState::GetPopup() const {
    UniversalPopupStateConnector* view = connector();
    // Null while there is no view or no popup in it, so callers must check the result.
    return view ? view->popup.Get() : nullptr;
}

void UniversalPopupState::Close() {
    if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PopState();
    }
}

Engine::GameObject* BuildUniversalPopupStateView(Engine::GameObject* parent) {
    using Common::Managers::States::UI::ViewLayout;
    // The dimmed backdrop catches the pointer, so nothing below the popup can be pressed.
    Engine::GameObject* root = ViewLayout::Stretched("UniversalPopupStateView", parent);
    ViewLayout::AddImage(root, Engine::Color(0, 0, 0, 0.6f));
    // StartState places the chosen template under this object, so the popup is a child of the
    // backdrop.
    root->AddComponent<UniversalPopupStateConnector>();
    return root;
}

} // namespace States
