/*
 * Imitates an ad network by queueing timed answers. Requests change little at once: they put an
 * answer with a due time into the queue, and Update later hands it to the listener, so the
 * listener is not called from inside its own request. Ads on screen are test panels whose close
 * actions feed the same queue. The loaded flags are set when an answer is delivered, not when the
 * load is requested.
 */
#include "ads/networks/LocalAdMediationService.h"

#include "ads/networks/LocalAdFill.h"
#include "ads/networks/TestAdPanel.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

#include <utility>

namespace Common::Managers {

LocalAdMediationService::LocalAdMediationService(std::function<bool()> fill) : fill(std::move(fill)) {}

LocalAdMediationService::~LocalAdMediationService() = default;

namespace {
// A close action that reaches the service only while it lives.
std::function<void()> WhileAlive(const std::shared_ptr<LocalAdMediationService*>& self,
                                 std::function<void(LocalAdMediationService&)> action) {
    // The panel can outlive the service, so its action holds a weak pointer. The service owns the
    // only lasting shared pointer; once that is gone the lock fails and the close does nothing.
    return [weak = std::weak_ptr<LocalAdMediationService*>(self), action = std::move(action)] {
        if (auto alive = weak.lock()) {
            action(**alive);
        }
    };
}
} // namespace

bool LocalAdMediationService::Fills() const {
    // Asked anew for each request, so fill can be switched on or off during a run.
    return fill ? fill() : LocalAdFill::Enabled();
}

void LocalAdMediationService::LoadInterstitial() {
    if (!Fills()) {
        AnswerAfter(NO_FILL_DELAY,
                    [](AdMediationListener& events) { events.OnInterstitialAdLoadFailed("No fill"); });
        return;
    }
    // One interstitial at a time: a load while one is ready or on its way is ignored and brings no
    // event of its own.
    if (interstitialReady || interstitialLoading) {
        return;
    }
    interstitialLoading = true;
    // Capturing `this` is sound here because the queue belongs to the service and goes away with
    // it.
    AnswerAfter(FILL_DELAY, [this](AdMediationListener& events) {
        interstitialLoading = false;
        interstitialReady = true;
        events.OnInterstitialAdReady();
    });
}

void LocalAdMediationService::ShowInterstitial() {
    if (!interstitialReady) {
        AnswerAfter(0,
                    [](AdMediationListener& events) { events.OnInterstitialAdShowFailed("No ad loaded"); });
        return;
    }
    // Showing uses the ad up, so a second show before the next load is answered with a failure.
    interstitialReady = false;
    AnswerAfter(0, [](AdMediationListener& events) {
        events.OnInterstitialAdOpened();
        events.OnInterstitialAdShowSucceeded();
    });
    TestAdPanel::Show(
        TestAdPanel::Kind::Interstitial, "", WhileAlive(self, [](LocalAdMediationService& service) {
            // The close is queued rather than reported from the panel's click, so the listener's
            // reload starts from Update like its other reactions.
            service.AnswerAfter(0, [](AdMediationListener& events) { events.OnInterstitialAdClosed(); });
        }));
}

bool LocalAdMediationService::IsRewardedVideoAvailable() const {
    return Fills();
}

void LocalAdMediationService::ShowRewardedVideo() {
    if (!Fills()) {
        AnswerAfter(0,
                    [](AdMediationListener& events) { events.OnRewardedVideoAdShowFailed("No ad loaded"); });
        return;
    }
    AnswerAfter(0, [](AdMediationListener& events) {
        events.OnRewardedVideoAdOpened();
        events.OnRewardedVideoAdStarted();
    });
    TestAdPanel::Show(TestAdPanel::Kind::RewardedVideo, "Close it to get the reward",
                      WhileAlive(self, [](LocalAdMediationService& service) {
                          // The three events go out in one delivery and in this order, so the
                          // listener has the reward before it hears of the close.
                          service.AnswerAfter(0, [](AdMediationListener& events) {
                              events.OnRewardedVideoAdEnded();
                              events.OnRewardedVideoAdRewarded("DefaultRewardedVideo");
                              events.OnRewardedVideoAdClosed();
                          });
                      }));
}

void LocalAdMediationService::LoadBanner() {
    if (!Fills()) {
        AnswerAfter(NO_FILL_DELAY,
                    [](AdMediationListener& events) { events.OnBannerAdLoadFailed("No fill"); });
        return;
    }
    AnswerAfter(FILL_DELAY, [this](AdMediationListener& events) {
        bannerLoaded = true;
        events.OnBannerAdLoaded();
    });
}

void LocalAdMediationService::DisplayBanner() {
    // A banner reference that is set means a strip is already on screen; a second call must not
    // stack another one on top.
    if (!bannerLoaded || banner.Get()) {
        return;
    }
    banner = TestAdPanel::Show(
        TestAdPanel::Kind::Banner, "", WhileAlive(self, [](LocalAdMediationService& service) {
            // The reference is dropped first, so that DisplayBanner can put up a new strip after
            // the dismissal.
            service.banner.Reset();
            service.AnswerAfter(0, [](AdMediationListener& events) { events.OnBannerAdScreenDismissed(); });
        }));
}

void LocalAdMediationService::HideBanner() {
    TestAdPanel::Remove(banner.Get());
    banner.Reset();
}

void LocalAdMediationService::DestroyBanner() {
    // Hiding keeps bannerLoaded, so the same banner can be displayed again; destroying also clears
    // it, and a new load is needed.
    HideBanner();
    bannerLoaded = false;
}

void LocalAdMediationService::AnswerAfter(double delay, std::function<void(AdMediationListener&)> deliver) {
    // Stores an absolute time: a load with fill asked for at 12.5 is due at 13.5. A delay of 0 is
    // due at the next Update.
    pending.push_back({Engine::Time::realtimeSinceStartupAsDouble() + delay, std::move(deliver)});
}

void LocalAdMediationService::Update() {
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    // Answers asked for while delivering (a reload after a failure) wait for a later frame.
    std::vector<Answer> due;
    // Due answers are moved out before any is delivered, because a delivery may add to `pending`
    // and invalidate its iterators. The scan runs front to back, which keeps the order of the
    // requests.
    for (auto answer = pending.begin(); answer != pending.end();) {
        if (answer->due <= now) {
            due.push_back(std::move(*answer));
            answer = pending.erase(answer);
        } else {
            ++answer;
        }
    }
    for (Answer& answer : due) {
        if (listener) {
            answer.deliver(*listener);
        }
    }
}

} // namespace Common::Managers
