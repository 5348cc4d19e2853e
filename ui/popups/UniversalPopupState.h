#pragma once

#include "core/states/NimboUIState.h"
#include "core/states/StartParameter.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
}

namespace States {

class DefaultUniversalPopup;

class UniversalPopupStateStartParameter : public Common::Managers::States::StartParameter {
public:
    // The object name of the template to show ("GenericPopup", "GenericAdPopup"), exactly; empty:
    // the first template.
    std::string templateToSpawn;
    // Fills the shown popup: its texts, and what its buttons do (the popup binds none itself, so
    // the action decides which button closes it).
    std::function<void(DefaultUniversalPopup& popup)> configPopup;
};

class UniversalPopupStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // The popup of the shown template.
    Engine::Ref<DefaultUniversalPopup> popup;
};

// The one generic dialog over the current screen: a copy of one of its templates, filled by the
// caller's action. Callers push it with
//     machine->PushState<UniversalPopupState>(parameter)
// and find its elements by name ignoring case: the text object "TitleText", the action button
// "ConfirmButton" (its label object "ConfirmText") and the return button. A template name that
// names none of the templates is an error: nothing is shown and the popup closes again.
class UniversalPopupState : public NimboUIState<UniversalPopupStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/UniversalPopupStateConnector";

    // Scene data: the templates, each with a DefaultUniversalPopup at its root.
    std::vector<std::shared_ptr<Engine::Prefab>> availablePopups;

    UniversalPopupState() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    // The popup under the view; nullptr while none is shown.
    DefaultUniversalPopup* GetPopup() const;
    // Pops the popup (what a return or confirm button usually does).
    static void Close();
};

// The popup's view: the dimmed screen the template is placed in.
Engine::GameObject* BuildUniversalPopupStateView(Engine::GameObject* parent);

} // namespace States
