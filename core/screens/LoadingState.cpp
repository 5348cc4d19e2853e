/*
 * Shows the logo at startup and holds the player until the policy step is settled and the main
 * menu may open. While no acceptance is stored, each update waits for the model and then shows the
 * policy popup, or goes straight on if popups are disabled. Accepting stores the flag, so later
 * updates go to TryToGoToTitle. That specifies consent to the managers and pushes the main menu
 * once the services allow it and either the wait is over or an interstitial is ready.
 */
#include "core/screens/LoadingState.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/GameServerRequests.h"
#include "core/connection/ServerURL.h"
#include "core/managers/ConfigurationException.h"
#include "core/managers/ManagersContainer.h"
#include "core/model/AbstractModelManager.h"
#include "core/screens/StartingPolicyShowState.h"
#include "core/states/StateMachineManager.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/net/UrlEscape.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

#include <queue>

namespace States {

using Common::Managers::AbstractModelManager;
using Common::Managers::Manager;
using Common::Managers::StateMachineManager;

namespace {
float Now() {
    return Engine::Time::realtimeSinceStartup();
}
} // namespace

void LoadingState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    NimboUIState::StartState(std::move(startParameter));
    // A first deadline only: SpecifyConsent moves it when consent is given.
    endTime = Now() + timeToMenu;
    logoBlackResource = Engine::Resources::Load<Engine::Sprite>(titlePicture);
    Engine::Image* logo = connector()->logoImage.Get();
    if (logoBlackResource) {
        logo->sprite = logoBlackResource;
    } else if (IGameScreenServices* services = IGameScreenServices::Installed();
               services && LogoImageNotPresentColor) {
        logo->color = services->ColorFor(*LogoImageNotPresentColor).value_or(logo->color);
    }
}

void LoadingState::UpdateState() {
    NimboUIState::UpdateState();
    if (!wasRodoShown()) {
        AbstractModelManager* model = modelManager.Get();
        // Without stored acceptance the screen goes no further until the model is there; a missing
        // model manager holds it here too. The error handler ignores the function it is handed and
        // shows the policy instead, so acceptance can still move the screen on.
        if (!model || !model->modelDownloaded()) {
            if (model) {
                model->CheckModelDownloadError([this](const std::function<void()>&) { ShowRodoPolicy(); });
            }
            return;
        }
        // With popups disabled, control falls through to TryToGoToTitle and the flag stays unset,
        // so the next update takes this path again.
        if (IGameScreenServices* services = IGameScreenServices::Installed();
            services && services->PolicyPopupsEnabled()) {
            ShowRodoPolicy();
            return;
        }
    }
    TryToGoToTitle();
}

void LoadingState::FinishState() {
    if (LoadingStateConnector* view = connector()) {
        view->logoImage.Reset();
    }
    // The unload needs the raw pointer, so logoBlackResource is released only afterwards.
    Engine::Resources::UnloadAsset(logoBlackResource.get());
    logoBlackResource.reset();
    NimboUIState::FinishState();
}

// A missing entry reads as 0, and only a stored 1 counts as accepted.
bool LoadingState::wasRodoShown() {
    return Engine::PlayerPrefs::GetInt(keyDefaultRodoShown, 0) == 1;
}

void LoadingState::TryToGoToTitle() {
    // Must precede the time check: the first call restarts the wait. With a timeToMenu of 5, for
    // instance, consent at second 8 means the time condition holds only after second 13.
    SpecifyConsent(true);
    const bool timeCondition = Now() > endTime;
    IGameScreenServices* services = IGameScreenServices::Installed();
    // A ready interstitial replaces only the wait. AllowToStart is required either way, and
    // without installed services the menu does not open.
    if (services && services->AllowToStart() && (timeCondition || InterstitialAdsCheck())) {
        SetMainMenuState();
    }
}

// Pushes the menu on top of the state stack instead of setting it as the state. A missing
// mainMenuState is a setup error and throws.
void LoadingState::SetMainMenuState() {
    if (!mainMenuState) {
        throw Common::Managers::ConfigurationException("No main menu state set for " +
                                                       Engine::Type::OfObject(*this).FullName() + "!");
    }
    Manager::Get<StateMachineManager>()->PushState(*mainMenuState);
}

void LoadingState::ShowRodoPolicy() {
    IGameScreenServices* services = IGameScreenServices::Installed();
    if (!services) {
        return;
    }
    std::queue<PolicyPopupData> pages;
    pages.push(GetDefaultRodoData());
    // The callback holds a bare `this`, so this state must still exist when the player accepts.
    services->PushPolicyPopup(std::move(pages), [this] { OnRodoAccepted(); });
}

void LoadingState::OnRodoAccepted() {
    // Consent is given here first, so the call in TryToGoToTitle finds it already specified and
    // the wait counts from acceptance.
    SpecifyConsent(true);
    if (Manager::Contains<AbstractModelManager>()) {
        // Marks the model as downloaded through the manager's own routine, so acceptance after a
        // download error does not leave the game waiting for it.
        StartRoutine(Manager::Get<AbstractModelManager>()->AssumeModelDownloaded(0));
    }
    // Both flags reach storage with the one save of the initial-policy flag, so that a crash
    // cannot leave one of them behind.
    Engine::PlayerPrefs::SetInt(keyDefaultRodoShown, 1);
    StartingPolicyShowState::SetWasInitialPolicyShown(true);
}

void LoadingState::SpecifyConsent(bool consent) {
    if (wasConsentSpecifiedSet_) {
        return;
    }
    // Set before the managers are told, so a manager that leads back here returns at once instead
    // of notifying everyone again.
    wasConsentSpecifiedSet_ = true;
    SpecifyConsentInManagers(consent);
    endTime = Now() + timeToMenu;
    Engine::Log::Info("Consent specified");
}

// Passes the answer to each manager in the container, in the container's order; with no container
// nobody is told.
void LoadingState::SpecifyConsentInManagers(bool consentAquired) {
    if (auto* container = Common::Managers::ManagersContainer::get()) {
        for (Manager* manager : container->GetManagers()) {
            manager->OnConsentSpecified(consentAquired);
        }
    }
}

PolicyPopupData LoadingState::GetDefaultRodoData() {
    PolicyPopupData data;
    data.showCheckbox = false;
    data.popupId = 0;
    data.url = ConstructRodoFullPolicyURL();
    data.messageKey = "policy.popup.message.rodo.short";
    data.defaultText =
        "Dear Player!\n\nDue to the changes in personal data protection regulations you need to "
        "accept the updated terms of service and Personal Data Administrator information to play "
        "this game.";
    data.context = "RodoPolicy";
    return data;
}

std::string LoadingState::ConstructRodoFullPolicyURL() {
    const auto* connection = Manager::Get<Common::Managers::ConnectionInfoManager>();
    // Without a connection manager the game name is sent empty. Escaping it keeps characters such
    // as "&" or a space from breaking the query.
    const std::string gameName = connection ? connection->gameName : std::string();
    return Common::Utils::ServerURL::GetProductionServerURL() +
           Common::Connection::GameServerRequests::PolicyOneStep +
           "?gamename=" + Engine::EscapeURL(gameName) + "&packageid=" + Engine::Application::identifier() +
           "&platform=android";
}

// Missing services count as not ready, which leaves only the time condition.
bool LoadingState::InterstitialAdsCheck() {
    IGameScreenServices* services = IGameScreenServices::Installed();
    return services && services->IsInterstitialReady();
}

} // namespace States
