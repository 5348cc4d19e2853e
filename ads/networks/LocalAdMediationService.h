#pragma once

#include "ads/networks/AdMediationService.h"

#include <functional>
#include <vector>

namespace Common::Managers {

// The ad mediation service of builds without an ad network, such as this desktop build: there is
// no ad to serve, so it answers every request as a network without fill does. A load fails with
// "No fill" after NO_FILL_DELAY seconds of real time; no interstitial is ever ready and no
// rewarded video ever available; a show fails with "No ad loaded" at the next Update; a banner
// never loads. Consent, start-up and debugging switches are accepted and have no effect.
class LocalAdMediationService : public AdMediationService {
public:
    static constexpr double NO_FILL_DELAY = 30.0;

    void SetConsent(bool) override {}
    void Init(const std::string&) override {}
    void SetAdaptersDebug(bool) override {}
    void ValidateIntegration() override {}
    void SetListener(AdMediationListener* newListener) override { listener = newListener; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override;

    void LoadBanner() override;
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    // Delivers the answers that are due, in the order they were asked for.
    void Update() override;

private:
    struct Answer {
        double due;
        std::function<void(AdMediationListener&)> deliver;
    };
    void AnswerAfter(double delay, std::function<void(AdMediationListener&)> deliver);

    AdMediationListener* listener = nullptr;
    std::vector<Answer> pending;
};

} // namespace Common::Managers
