#pragma once

#include "ads/networks/AdMediationService.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Common::Managers {

// The ad mediation service of builds without an ad network, such as this desktop build.
//
// Without fill (the default) there is no ad to serve, so it answers every request as a network
// without fill does: a load fails with "No fill" after NO_FILL_DELAY seconds of real time; no
// interstitial is ever ready and no rewarded video ever available; a show fails with "No ad
// loaded" at the next Update; a banner never loads.
//
// In fill mode (LocalAdFill) a load succeeds after FILL_DELAY seconds, a rewarded video is always
// available, and what is shown is a test ad the game draws (TestAdPanel): an interstitial or a
// rewarded video covering the screen until its close button is clicked (closing a rewarded video
// grants its reward), and a banner strip at the top until it is hidden or closed. Consent,
// start-up and debugging switches are accepted and have no effect.
class LocalAdMediationService : public AdMediationService {
public:
    static constexpr double NO_FILL_DELAY = 30.0;
    static constexpr double FILL_DELAY = 1.0;

    // `fill` is asked at every request; none: LocalAdFill::Enabled.
    explicit LocalAdMediationService(std::function<bool()> fill = {});
    ~LocalAdMediationService() override;

    void SetConsent(bool) override {}
    void Init(const std::string&) override {}
    void SetAdaptersDebug(bool) override {}
    void ValidateIntegration() override {}
    void SetListener(AdMediationListener* newListener) override { listener = newListener; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    // Delivers the answers that are due, in the order they were asked for.
    void Update() override;

private:
    struct Answer {
        double due;
        std::function<void(AdMediationListener&)> deliver;
    };
    bool Fills() const;
    void AnswerAfter(double delay, std::function<void(AdMediationListener&)> deliver);

    std::function<bool()> fill;
    AdMediationListener* listener = nullptr;
    std::vector<Answer> pending;
    bool interstitialReady = false;
    bool interstitialLoading = false;
    bool bannerLoaded = false;
    Engine::Ref<Engine::GameObject> banner;
    // The panels' close actions reach this service only while it lives.
    std::shared_ptr<LocalAdMediationService*> self = std::make_shared<LocalAdMediationService*>(this);
};

} // namespace Common::Managers
