#pragma once

#include "core/states/PolicyPopupData.h"
#include "core/states/UIConnectedState.h"
#include "engine/routines/Routine.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "services/policy/PolicyPopupStateStartParameter.h"

#include <memory>
#include <string>

namespace GameUI {
class ColorRepeater;
}

namespace States {

// The consent popup: shows the pages of its start parameter one at a time. A page with a checkbox
// can be accepted only once it is ticked; one with an address has a "More info" button that opens
// it (http and https addresses only). Accepting marks the page's popup as shown, reports the
// acceptance to the game server, then shows the next page, or pops the popup and runs the
// parameter's finish action. Accepting works from the second frame on, when the message has been
// laid out and scrolled to its top. No consent popup is pushed over it.
class PolicyPopupState : public Common::Managers::States::UI::UIConnectedState<PolicyPopupStateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/PolicyPopupStateConnector";
    static constexpr const char* BackgroundPicture = "TitleScreen&LoadingResources/_Titlescreen";
    static constexpr const char* LogoPicture = "TitleScreen&LoadingResources/_Logo";

    // Scene data: the colour of a picture that is missing.
    std::shared_ptr<GameUI::ColorRepeater> DefaultColor;

    PolicyPopupState() { uiTemplateResource = viewTemplate; }

    // Needs a PolicyPopupStateStartParameter with at least one page.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    bool showsPolicyPopup() const override { return false; }

    // Accepts the page on screen (nothing before it is ready).
    void Accept();
    // Opens the page's address.
    void MoreInfo() const;

    const PolicyPopupData& popupData() const { return popupData_; }
    bool initialized() const { return initialized_; }

    // The acceptance report's address below the game server's base address.
    static std::string AcceptReportPath(const std::string& playerId, const std::string& gameName, int popupId);

private:
    void OnCheckbox(bool ticked);
    void Report() const;
    Engine::Routine WaitForLayout();

    std::shared_ptr<PolicyPopupStateStartParameter> startParameter;
    PolicyPopupData popupData_;
    bool initialized_ = false;
};

} // namespace States
