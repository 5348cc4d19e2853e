#pragma once

#include "core/managers/Manager.h"
#include "engine/routines/Routine.h"
#include "services/stats/AdReason.h"

#include <functional>
#include <memory>
#include <string>

namespace States {
class DefaultUniversalPopup;
}

namespace Common::Managers {

// Runs one rewarded ad for a reward flow (a chest speed-up or reroll, an offer paid by watching).
// The screen is covered by the canvas service's waiting background while the ad network is given
// 5 s of real time (and one frame more) to report back; then the service decides by itself: a
// device that reaches the internet counts the ad as watched and pays, one that does not gets the
// caller's failure action and an error popup. One request is held at a time: a new one replaces
// the callbacks of an open one.
class RewardedAdsManager : public Manager {
public:
    static constexpr float CALLBACK_TIME_OUT = 5.0f;
    using SuccessAction = std::function<void(bool)>;
    using FailureAction = std::function<void()>;

    // Covers the screen, starts the wait and asks the waterfall for a rewarded ad with the tag.
    // `onFail` reaches the waterfall unchanged (it runs at once when every step fails; the wait
    // goes on).
    void ShowRewardedAd(AdReason adReason, SuccessAction onSuccess, FailureAction onFail,
                        const std::string& adTag = "Rewarded");
    // Pays the open request (onSuccess(true)), then records "shownAdWithReason" and
    // "rewardedAdShown".
    void WatchedDesiredAd();
    void ShowOverlayAndStartWaiting();
    void HideOverlayAndEndWaiting();
    // Replaces an open universal popup by the connection-error popup.
    void OnError();

    bool waitingForAdCallback() const { return waiting; }

protected:
    void Init() override {}
    void Update() override;

private:
    void OnCompleted(bool completed);
    void EndWaiting();
    Engine::Routine HideOverlayAtEndOfFrame();
    static void ConfigureErrorPopup(::States::DefaultUniversalPopup& popup);

    float callbackTimeoutTime = 0;
    bool waiting = false;
    bool tryWaitingForCallback = false;
    SuccessAction onSuccess;
    FailureAction onFail;
    AdReason adReason = AdReason::KOVEL_CURRENCY;
    // Lets the waterfall's late callbacks find out that this service is gone.
    std::shared_ptr<RewardedAdsManager*> self = std::make_shared<RewardedAdsManager*>(this);
};

} // namespace Common::Managers
