/*
 * Runs the consent popup one page per start. StartState takes the front page off the queue, fills
 * the view and wires its controls, then leaves WaitForLayout running; Accept records and reports
 * the page and either starts the state again with the remaining queue or pops it and calls
 * onFinish. popupData_ carries the current page between these steps. initialized_ is the gate for
 * Accept: it is closed while a page is being set up, opened when the layout wait ends and closed
 * again by an acceptance.
 */
#include "services/policy/PolicyPopupState.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/FormFactory.h"
#include "core/connection/GameServerRequests.h"
#include "core/connection/PlayerId.h"
#include "core/connection/WebRequestManager.h"
#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/IGameScreenServices.h"
#include "core/states/StateMachineManager.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/net/UrlEscape.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/policy/OpenAddress.h"
#include "services/policy/PolicyPopupModule.h"
#include "services/translations/TranslationsManager.h"

#include <string>

namespace States {

using Common::Managers::Manager;
using Common::Managers::TranslationsManager;

namespace {

// Null when there is no model manager or it holds no popup settings, so callers need a fallback of
// their own.
Common::Managers::PolicyPopupModule* Settings() {
    const auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    return model ? model->policyPopupSettings : nullptr;
}

Engine::Color AcceptColor() {
    auto* settings = Settings();
    return settings ? settings->GetAcceptColor() : Engine::Color(0.25f, 0.84f, 0.45f, 1);
}

Engine::Color DisabledColor() {
    auto* settings = Settings();
    return settings ? settings->GetDisabledColor() : Engine::Color(0.67f, 0.67f, 0.67f, 1);
}

// Colours the Image on the button's own object; a missing button or Image makes this a no-op,
// which lets StartState call it for the optional left button.
void Paint(const Engine::Ref<Engine::Button>& button, const Engine::Color& color) {
    if (Engine::Button* found = button.Get()) {
        if (auto* image = found->gameObject()->GetComponent<Engine::Image>()) {
            image->color = color;
        }
    }
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* found = label.Get()) {
        found->text = text;
    }
}

} // namespace

// Escaping keeps a '&' or '=' inside an id or name from splitting the query. Player "p1", game
// "demo" and popup 7 give RegisterWindowAccept followed by
// "?playerid=p1&platform=android&gamename=demo&popupid=7".
std::string PolicyPopupState::AcceptReportPath(const std::string& playerId, const std::string& gameName,
                                               int popupId) {
    return std::string(Common::Connection::GameServerRequests::RegisterWindowAccept) +
           "?playerid=" + Engine::EscapeURL(playerId) + "&platform=android&gamename=" + Engine::EscapeURL(gameName) +
           "&popupid=" + Engine::EscapeURL(std::to_string(popupId));
}

void PolicyPopupState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> parameter) {
    // Closed before anything else, so a reused state object cannot accept the new page on the
    // strength of the previous one.
    initialized_ = false;
    UIConnectedState::StartState(parameter);
    startParameter = std::dynamic_pointer_cast<PolicyPopupStateStartParameter>(parameter);
    // The cast yields null for a missing parameter as well as for one of another type, so one test
    // covers both, and the queue is known to have a front element below.
    if (!startParameter || startParameter->popupDataQueue.empty()) {
        throw Common::Managers::ConfigurationException(
            Engine::Type::OfObject(*this).FullName() + " has to be started with a " +
            Engine::Type::Of<PolicyPopupStateStartParameter>().FullName() + " holding at least one page!");
    }
    popupData_ = startParameter->popupDataQueue.front();
    // This shortens the queue inside the shared parameter object, so whoever else holds that
    // object sees one page fewer.
    startParameter->popupDataQueue.pop();

    PolicyPopupStateConnector* view = connector();
    // The right button is dereferenced without a test further down. The other controls are checked
    // before use and may be absent from the view.
    view->AssertNotNull(view->rightButton, view->rightButtonText, view->message);
    if (Engine::Button* more = view->leftButton.Get()) {
        more->gameObject()->SetActive(!popupData_.url.empty());
        PolicyPopupStateConnector::ResetListenersAndSetNew(*more, [this] { MoreInfo(); });
    }
    SetText(view->leftButtonText, TranslationsManager::Translate("policy.popup.urlButton", "More info"));
    SetText(view->rightButtonText, TranslationsManager::Translate("policy.popup.apply", "AGREE"));
    // A page with a checkbox starts locked, and OnCheckbox unlocks the button; a page without one
    // can be pressed as soon as the layout wait is over.
    view->rightButton.Get()->SetInteractable(!popupData_.showCheckbox);
    PolicyPopupStateConnector::ResetListenersAndSetNew(*view->rightButton.Get(), [this] { Accept(); });
    if (Engine::GameObject* group = view->checkboxGroup.Get()) {
        group->SetActive(popupData_.showCheckbox);
    }
    SetText(view->checkboxText, TranslationsManager::Translate("policy.popup.checkbox", "I accept"));
    if (Engine::Toggle* box = view->checkbox.Get()) {
        // Old listeners go first and the tick is cleared silently, so resetting the box does not
        // run OnCheckbox; the new listener then sees just the player's changes.
        box->onValueChanged.RemoveAllListeners();
        box->SetIsOnWithoutNotify(false);
        box->onValueChanged.AddListener([this](bool ticked) { OnCheckbox(ticked); });
    }
    SetText(view->message, TranslationsManager::Translate(popupData_.messageKey, popupData_.defaultText));
    Paint(view->rightButton, popupData_.showCheckbox ? DisabledColor() : AcceptColor());
    if (auto* settings = Settings()) {
        Paint(view->leftButton, settings->GetMoreInfoColor());
    }
    // Colour for a picture that fails to load: the DefaultColor lookup wins if the services are
    // installed and it returns a value, otherwise this dark blue stays.
    Engine::Color fallback(0.10f, 0.12f, 0.20f, 1);
    if (auto* services = IGameScreenServices::Installed(); services && DefaultColor) {
        fallback = services->ColorFor(*DefaultColor).value_or(fallback);
    }
    for (auto [image, path] : {std::pair{view->background.Get(), BackgroundPicture}, {view->logo.Get(), LogoPicture}}) {
        if (!image) {
            continue;
        }
        image->sprite = Engine::Resources::Load<Engine::Sprite>(path);
        if (!image->sprite) {
            image->color = fallback;
        }
    }
    // Started last, because the wait has to cover the layout of the message text set above.
    StartRoutine(WaitForLayout());
}

Engine::Routine PolicyPopupState::WaitForLayout() {
    co_await Engine::WaitForEndOfFrame();
    co_await Engine::WaitForEndOfFrame();
    // The connector is fetched again after the wait, since the view may have gone in the meantime.
    // The gate opens even without a view or scroll area, so a missing scroll area does not block
    // acceptance.
    if (PolicyPopupStateConnector* view = connector()) {
        if (Engine::ScrollRect* scroll = view->messageScrollRect.Get()) {
            scroll->SetVerticalNormalizedPosition(1);
        }
    }
    initialized_ = true;
}

// Keeps the button's colour and its interactable flag in step; both must change together or the
// button would look usable while locked.
void PolicyPopupState::OnCheckbox(bool ticked) {
    PolicyPopupStateConnector* view = connector();
    if (!view) {
        return;
    }
    Paint(view->rightButton, ticked ? AcceptColor() : DisabledColor());
    view->rightButton.Get()->SetInteractable(ticked);
}

void PolicyPopupState::MoreInfo() const {
    Common::Managers::OpenAddress(popupData_.url);
}

// Sends the report without looking at its outcome, so paging goes on whether or not it succeeds.
// With no WebRequestManager nothing is sent; with no connection info the game name goes out empty.
void PolicyPopupState::Report() const {
    auto* requests = Manager::Get<WebRequestManager>();
    if (!requests) {
        return;
    }
    const auto* connection = Manager::Get<Common::Managers::ConnectionInfoManager>();
    const std::string path = AcceptReportPath(Common::Utils::PlayerId::GetId(),
                                              connection ? connection->gameName : std::string(), popupData_.popupId);
    requests->Post(requests->homeUrl + path, FormFactory::CreateBasicWWWForm(), {}, {}, 1);
}

void PolicyPopupState::Accept() {
    const PolicyPopupStateConnector* view = connector();
    const bool ticked = view && view->checkbox && view->checkbox.Get()->isOn();
    // Accept is public, so it repeats the checkbox test instead of relying on the button being
    // locked. A page that wants a tick is refused when the view or its checkbox is missing.
    if (!initialized_ || (popupData_.showCheckbox && !ticked)) {
        return;
    }
    initialized_ = false; // one acceptance per page
    // Recorded before the report is sent, so the popup counts as shown independently of the
    // network.
    Common::Managers::PolicyPopupModule::SetPolicyShown(popupData_.popupId, popupData_.context);
    Report();
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    // The queue is copied into a fresh parameter. With three pages, the first start leaves two
    // queued, the second one and the third none, so the third acceptance reaches the pop below.
    if (!startParameter->popupDataQueue.empty()) {
        machine->SetState<PolicyPopupState>(std::make_shared<PolicyPopupStateStartParameter>(
            startParameter->popupDataQueue, startParameter->onFinish));
        return;
    }
    // The pop is requested before the finish action runs, so state changes made by that action
    // come after it.
    machine->PopState();
    if (startParameter->onFinish) {
        startParameter->onFinish();
    }
}

} // namespace States
