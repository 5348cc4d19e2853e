/*
 * Runs the watch-ads popup from its start parameter: it fills the view, starts a rewarded ad on
 * request and turns the outcome into a phase, a view change and a call to the caller. Each start
 * makes a fresh run token, and ad callbacks hold it weakly, so an outcome from a finished or
 * earlier start is ignored. In immediate mode the offer is skipped and the popup closes after the
 * outcome.
 */
#include "ads/watchads/WatchXAdsPopUpState.h"

#include "ads/facade/AdsHandler.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/device/Application.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "services/translations/TranslateText.h"

#include <utility>

namespace States {

using Common::Managers::TranslateText;

namespace {
// "{0}" replaced by the number wherever it stands; the rest of the text, braces included, is
// left as it came from the server.
std::string ReplacePlaceholder(std::string text, const std::string& number) {
    const std::string placeholder = "{0}";
    // The search resumes after the inserted number, so replaced text is never scanned again. With
    // 3, "{0} of {0}" becomes "3 of 3".
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + number.size())) {
        text.replace(at, placeholder.size(), number);
    }
    return text;
}

// Pops whichever state is on top, without checking that it is this popup; does nothing without a
// state machine.
void PopTop() {
    if (auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>()) {
        machine->PopState();
    }
}
} // namespace

void WatchXAdsPopUpState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> parameter) {
    NimboUIState::StartState(parameter);
    startParameter = std::dynamic_pointer_cast<WatchXAdsPopUpStateStartParameter>(parameter);
    if (!startParameter) {
        // A missing parameter or one of another type falls back to the defaults, so later code can
        // use it without a null check.
        startParameter = std::make_shared<WatchXAdsPopUpStateStartParameter>();
    }
    // Replacing the token expires the weak copies held by ads of an earlier start.
    run = std::make_shared<int>(0);
    waitingForAdCallback = false;
    State_State = WatchXAdsPopUpState_State::Before;
    if (startParameter->immediatelyAd) {
        ShowRewardedAd();
        return;
    }
    WatchXAdsPopUpStateConnector* view = connector();
    view->onUnlockButtonClicked = [this] { ShowRewardedAd(); };
    view->onReturnButtonClicked = [this] { OnReturn(); };
    if (TranslateText* label = view->popupDescription.Get()) {
        label->defaultText = startParameter->description;
        label->translationKey = startParameter->translationKey;
        // Old visitors are cleared so that they don't pile up over repeated starts. The new one
        // must be in place before RefreshContent rebuilds the label, or "{0}" would stay in the
        // text.
        label->ClearVisitors();
        label->AddVisitor(TranslateText::OnVisitText::FromLambda(
            [this](std::string text) { return DescriptionWithNumber(std::move(text)); }));
    }
    RefreshContent();
    // The caller's button hooks run after the view is filled, so their changes have the last word
    // at start.
    if (startParameter->configWatchButton && view->unlockButton.Get()) {
        startParameter->configWatchButton(*view->unlockButton.Get()->gameObject());
    }
    if (startParameter->configCancelButton && view->returnButton.Get()) {
        startParameter->configCancelButton(*view->returnButton.Get()->gameObject());
    }
}

void WatchXAdsPopUpState::UpdateState() {
    NimboUIState::UpdateState();
    if (startParameter && startParameter->updateAction && connector()) {
        startParameter->updateAction(*connector(), waitingForAdCallback, State_State);
    }
}

void WatchXAdsPopUpState::FinishState() {
    // Dropped before the base class finishes, so an ad outcome arriving from here on no longer
    // touches the view.
    run.reset();
    NimboUIState::FinishState();
}

std::string WatchXAdsPopUpState::DescriptionWithNumber(std::string text) const {
    const int number = startParameter && startParameter->numberOfAdsNeeded ? startParameter->numberOfAdsNeeded() : 0;
    return ReplacePlaceholder(std::move(text), std::to_string(number));
}

void WatchXAdsPopUpState::RefreshContent() {
    WatchXAdsPopUpStateConnector* view = connector();
    if (TranslateText* label = view->popupDescription.Get()) {
        label->ForceRefresh();
    }
    // No value hides the row, while an empty list still shows it, with no pictures.
    std::optional<std::vector<std::shared_ptr<Engine::Sprite>>> sprites;
    if (startParameter->getSprites) {
        sprites = startParameter->getSprites();
    }
    if (sprites) {
        view->SetSprites(*sprites);
    } else {
        view->HideSprites();
    }
}

void WatchXAdsPopUpState::ShowRewardedAd() {
    if (WatchXAdsPopUpStateConnector* view = connector()) {
        view->ShowWaiting(true);
    }
    // Set before the request, so an outcome delivered during the call isn't overwritten
    // afterwards.
    waitingForAdCallback = true;
    // The callbacks test this before they touch the object; a strong copy would keep the run alive
    // and defeat the test.
    std::weak_ptr<int> thisRun = run;
    Common::Managers::AdsHandler::TryToShowRewardedVideo(
        [this, thisRun](bool watched) {
            if (!thisRun.expired()) {
                OnAdCompleted(watched);
            }
        },
        startParameter->reason,
        [this, thisRun] {
            if (!thisRun.expired()) {
                OnAdFailed();
            }
        },
        startParameter->adTag);
}

void WatchXAdsPopUpState::OnAdCompleted(bool watched) {
    // The caller hears first, so the refresh below can show what it changed: if it lowers the
    // number of ads needed from 3 to 2, the label shows 2.
    if (startParameter->adCallback) {
        startParameter->adCallback(watched);
    }
    connector()->ShowWaiting(false);
    if (startParameter->immediatelyAd) {
        PopTop();
        return;
    }
    waitingForAdCallback = false;
    if (watched) {
        State_State = WatchXAdsPopUpState_State::AfterSuccess;
        RefreshContent();
        if (startParameter->oneTime) {
            PopTop();
        }
    } else {
        // The ad was shown but not completed, which is a different phase from having no ad to
        // show.
        State_State = WatchXAdsPopUpState_State::AfterAdError;
        connector()->AdError();
    }
}

void WatchXAdsPopUpState::OnAdFailed() {
    connector()->ShowWaiting(false);
    if (startParameter->adCallback) {
        startParameter->adCallback(false);
    }
    if (startParameter->immediatelyAd) {
        PopTop();
        return;
    }
    waitingForAdCallback = false;
    // Reachability is read at the moment of failure and only chooses between the two error
    // contents; the caller has been told false either way.
    if (Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable) {
        State_State = WatchXAdsPopUpState_State::AfterNoAdError;
        connector()->NoAdError();
    } else {
        State_State = WatchXAdsPopUpState_State::AfterInternetError;
        connector()->InternetError();
    }
}

void WatchXAdsPopUpState::OnReturn() {
    PopTop();
}

} // namespace States
