/*
 * Holds one rewarded request open until either the waterfall reports or a deadline passes.
 * ShowRewardedAd stores the callbacks, opens the wait and calls the waterfall; OnCompleted and
 * Update are the two ways out. Both clear `waiting` before they act, so whichever comes second
 * finds the wait closed and does nothing. Success on either way goes through WatchedDesiredAd.
 */
#include "ads/facade/RewardedAdsManager.h"

#include "ads/waterfall/AdWaterfall.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/stats/StatsManager.h"
#include "services/translations/TranslationsManager.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupState.h"

#include <utility>

namespace Common::Managers {

void RewardedAdsManager::ShowRewardedAd(AdReason reason, SuccessAction success, FailureAction failure,
                                        const std::string& adTag) {
    adReason = reason;
    onSuccess = std::move(success);
    // This is a copy because the original is moved into the waterfall below, while Update needs
    // the action for a timeout without internet.
    onFail = failure;
    // The wait has to be open before the waterfall is called: a report that arrived during the
    // call would otherwise be dropped by OnCompleted.
    ShowOverlayAndStartWaiting();
    std::weak_ptr<RewardedAdsManager*> weak = self;
    Common::Waterfall::AdWaterfall::get().ShowRewardedAd(
        adTag,
        [weak](bool completed) {
            if (auto alive = weak.lock()) {
                (*alive)->OnCompleted(completed);
            }
        },
        std::move(failure));
}

void RewardedAdsManager::ShowOverlayAndStartWaiting() {
    callbackTimeoutTime = Engine::Time::realtimeSinceStartup() + CALLBACK_TIME_OUT;
    if (auto* canvases = Manager::Get<CanvasManager>()) {
        canvases->SetBackground(true);
    }
    waiting = true;
    tryWaitingForCallback = true;
}

void RewardedAdsManager::HideOverlayAndEndWaiting() {
    EndWaiting();
}

// `waiting` falls at once, but the background stays until the end of the frame.
void RewardedAdsManager::EndWaiting() {
    waiting = false;
    StartRoutine(HideOverlayAtEndOfFrame());
}

Engine::Routine RewardedAdsManager::HideOverlayAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame();
    if (auto* canvases = Manager::Get<CanvasManager>()) {
        canvases->SetBackground(false);
    }
}

// A report of false only closes the wait: it runs no failure action and opens no popup.
void RewardedAdsManager::OnCompleted(bool completed) {
    if (!waiting) {
        return;
    }
    EndWaiting();
    if (completed) {
        Engine::Log::Error("Watched From Callback");
        WatchedDesiredAd();
    }
}

void RewardedAdsManager::Update() {
    if (!waiting || Engine::Time::realtimeSinceStartup() <= callbackTimeoutTime) {
        return;
    }
    // The first frame past the deadline only clears the flag, and the next one decides. A wait
    // opened at 12.0 s passes its deadline after 17.0 s, and a pending report still has that one
    // frame to arrive.
    if (tryWaitingForCallback) {
        tryWaitingForCallback = false;
        return;
    }
    EndWaiting();
    if (Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable) {
        Engine::Log::Error("Watched From Timeout");
        WatchedDesiredAd();
        return;
    }
    if (onFail) {
        onFail();
    }
    OnError();
}

// Nothing here checks `waiting` or clears `onSuccess`, so every call pays; OnCompleted and Update
// close the wait first.
void RewardedAdsManager::WatchedDesiredAd() {
    if (onSuccess) {
        onSuccess(true);
    }
    if (auto* stats = Manager::Get<StatsManager>()) {
        stats->AdShownWithReason(adReason);
        stats->RewardedAdShown();
    }
}

// Widgets are looked up by name and skipped when the template lacks them. The English text serves
// both as the translation's fallback and as the text used without a TranslationsManager.
void RewardedAdsManager::ConfigureErrorPopup(::States::DefaultUniversalPopup& popup) {
    const auto* translations = Manager::Get<TranslationsManager>();
    const std::string fallback = "Please turn on the Internet connection or move to an area with good reception";
    if (Engine::GameObject* title = popup.GetObject("TitleText")) {
        if (auto* text = title->GetComponent<Engine::Text>()) {
            text->text = translations ? translations->GetText("internet.connection.error.body", fallback) : fallback;
        }
    }
    if (Engine::Button* back = popup.returnButton.Get()) {
        back->gameObject()->SetActive(false);
    }
    if (Engine::Button* confirm = popup.GetActionButton("ConfirmButton")) {
        confirm->onClick.AddListener([] { ::States::UniversalPopupState::Close(); });
    }
}

void RewardedAdsManager::OnError() {
    auto* machine = Manager::Get<StateMachineManager>();
    if (!machine) {
        return;
    }
    // Popping first makes the error popup take the place of the open one instead of stacking on
    // it.
    if (machine->IsCurrentStateA<::States::UniversalPopupState>()) {
        machine->PopState();
    }
    auto parameter = std::make_shared<::States::UniversalPopupStateStartParameter>();
    parameter->templateToSpawn = "GenericPopup";
    parameter->configPopup = &RewardedAdsManager::ConfigureErrorPopup;
    machine->PushState<::States::UniversalPopupState>(parameter);
}

} // namespace Common::Managers
