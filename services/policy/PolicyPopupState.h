#pragma once

#include "core/states/PolicyPopupData.h"
#include "core/states/UIConnectedState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "services/policy/PolicyPopupStateStartParameter.h"

#include <memory>

namespace States {

// The consent popup: shows the pages of its start parameter one at a time and marks each
// accepted page's popup id as shown. Accepting the last page first asks the state machine to pop
// the popup and then runs the parameter's finish action. No consent popup is pushed over it.
class PolicyPopupState : public Common::Managers::States::UI::UIConnectedState<PolicyPopupStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/PolicyPopupStateConnector";

    PolicyPopupState() { uiTemplateResource = viewTemplate; }

    // Needs a PolicyPopupStateStartParameter with at least one page.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    bool showsPolicyPopup() const override { return false; }

    // Accepts the page on screen.
    void Accept();

    // The page on screen.
    const PolicyPopupData& popupData() const { return popupData_; }

private:
    std::shared_ptr<PolicyPopupStateStartParameter> startParameter;
    PolicyPopupData popupData_;
};

} // namespace States
