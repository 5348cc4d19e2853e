#pragma once

#include <string>

namespace Common::Managers {

// The events of an ad mediation service, delivered on the main thread.
class AdMediationListener {
public:
    virtual ~AdMediationListener() = default;
    virtual void OnInterstitialAdReady() = 0;
    virtual void OnInterstitialAdLoadFailed(const std::string& error) = 0;
    virtual void OnInterstitialAdShowSucceeded() = 0;
    virtual void OnInterstitialAdClicked() = 0;
    virtual void OnInterstitialAdOpened() = 0;
    virtual void OnInterstitialAdClosed() = 0;
    virtual void OnInterstitialAdShowFailed(const std::string& error) = 0;
    virtual void OnRewardedVideoAdOpened() = 0;
    virtual void OnRewardedVideoAdClosed() = 0;
    virtual void OnRewardedVideoAdStarted() = 0;
    virtual void OnRewardedVideoAdEnded() = 0;
    virtual void OnRewardedVideoAdShowFailed(const std::string& error) = 0;
    virtual void OnRewardedVideoAdRewarded(const std::string& placement) = 0;
    virtual void OnRewardedVideoAvailabilityChanged(bool available) = 0;
    virtual void OnBannerAdLoaded() = 0;
    virtual void OnBannerAdClicked() = 0;
    virtual void OnBannerAdScreenPresented() = 0;
    virtual void OnBannerAdScreenDismissed() = 0;
    virtual void OnBannerAdLeftApplication() = 0;
    virtual void OnBannerAdLoadFailed(const std::string& error) = 0;
};

// What the ad-mediation manager uses of an ad mediation SDK: consent, start-up with the
// application key, one interstitial, rewarded videos and a banner. A binding delivers the SDK's
// events to the listener from Update, which its owner calls once per frame on the main thread.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetListener(AdMediationListener* listener) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // A banner of the adaptive size at the top of the screen.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void Update() = 0;
};

} // namespace Common::Managers
