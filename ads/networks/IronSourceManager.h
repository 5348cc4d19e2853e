#pragma once

#include "ads/networks/AdMediationService.h"
#include "core/managers/Manager.h"

#include <functional>
#include <memory>
#include <string>

namespace Common::Managers {

// The ad-mediation manager: starts the ad mediation service once consent is declared and keeps
// one interstitial and one banner loaded, reloading at once after every close or failure. Before
// a binding is set it uses the local service of builds without an ad network.
class IronSourceManager : public Manager, private AdMediationListener {
public:
    // The mediation application key; replaced at consent by "ironsource.api.key" of the game's
    // per-game runtime data when that is present and not blank.
    std::string appKey;

    // The binding to the ad mediation SDK; set before consent is declared.
    void SetMediationService(std::unique_ptr<AdMediationService> service);

    // Whether the service has an interstitial loaded and ready.
    bool isInterstitialReady() const;
    // Whether the service has a rewarded video available.
    bool isRewardedReady() const;
    // The banner is wanted and loaded.
    bool IsBannerShown() const { return isShowingBanner && bannerReady; }

    // Passes the consent, starts the service with the application key, subscribes to its events
    // and loads an interstitial and a banner.
    void OnConsentSpecified(bool consentAquired) override;

    void ShowInterstitial();
    // The callback is called with true when the service reports the reward.
    void ShowRewarded(std::function<void(bool)> onShowRewardedAdCompleted);
    // Wants the banner: displays a loaded one, else loads one (displayed once loaded).
    void ShowBanner();
    void HideBanner();
    void LoadBanner();
    void DisplayBanner();
    void LoadInterstitial();

protected:
    void Init() override {}
    void Update() override;

private:
    AdMediationService& Mediation() const;

    void OnInterstitialAdReady() override;
    void OnInterstitialAdLoadFailed(const std::string& error) override;
    void OnInterstitialAdShowSucceeded() override;
    void OnInterstitialAdClicked() override;
    void OnInterstitialAdOpened() override;
    void OnInterstitialAdClosed() override;
    void OnInterstitialAdShowFailed(const std::string& error) override;
    void OnRewardedVideoAdOpened() override;
    void OnRewardedVideoAdClosed() override;
    void OnRewardedVideoAdStarted() override;
    void OnRewardedVideoAdEnded() override;
    void OnRewardedVideoAdShowFailed(const std::string& error) override;
    void OnRewardedVideoAdRewarded(const std::string& placement) override;
    void OnRewardedVideoAvailabilityChanged(bool available) override;
    void OnBannerAdLoaded() override;
    void OnBannerAdClicked() override;
    void OnBannerAdScreenPresented() override;
    void OnBannerAdScreenDismissed() override;
    void OnBannerAdLeftApplication() override;
    void OnBannerAdLoadFailed(const std::string& error) override;

    mutable std::unique_ptr<AdMediationService> mediation;
    std::function<void(bool)> onShowRewardedAdCompleted;
    bool isShowingBanner = false;
    bool bannerReady = false;
};

} // namespace Common::Managers
