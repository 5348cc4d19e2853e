#include "ads/networks/LocalAdMediationService.h"

#include "engine/time/Time.h"

#include <utility>

namespace Common::Managers {

void LocalAdMediationService::LoadInterstitial() {
    AnswerAfter(NO_FILL_DELAY,
                [](AdMediationListener& events) { events.OnInterstitialAdLoadFailed("No fill"); });
}

void LocalAdMediationService::ShowInterstitial() {
    AnswerAfter(0, [](AdMediationListener& events) { events.OnInterstitialAdShowFailed("No ad loaded"); });
}

void LocalAdMediationService::ShowRewardedVideo() {
    AnswerAfter(0, [](AdMediationListener& events) { events.OnRewardedVideoAdShowFailed("No ad loaded"); });
}

void LocalAdMediationService::LoadBanner() {
    AnswerAfter(NO_FILL_DELAY, [](AdMediationListener& events) { events.OnBannerAdLoadFailed("No fill"); });
}

void LocalAdMediationService::AnswerAfter(double delay, std::function<void(AdMediationListener&)> deliver) {
    pending.push_back({Engine::Time::realtimeSinceStartupAsDouble() + delay, std::move(deliver)});
}

void LocalAdMediationService::Update() {
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    // Answers asked for while delivering (a reload after a failure) wait for a later frame.
    std::vector<Answer> due;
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
