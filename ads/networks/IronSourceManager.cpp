/*
 * Drives an ad mediation service and listens to its events. Consent starts the service and the
 * first loads; from then on the events keep things going, as a closed or failed interstitial and a
 * dismissed or failed banner each lead to a new load. Two flags hold the banner's state, one for
 * whether it is wanted and one for whether it is loaded, and it is displayed when both hold,
 * whichever comes first. The service delivers its events from its own Update, so this manager's
 * Update has to run for anything to be answered.
 */
#include "ads/networks/IronSourceManager.h"

#include "ads/networks/LocalAdMediationService.h"
#include "ads/networks/PerGameKey.h"
#include "engine/log/Log.h"

namespace Common::Managers {

using Engine::Log;

// Replaces and destroys the service held so far. Consent, key and listener are passed on only in
// OnConsentSpecified, so a service set after that call has received none of them.
void IronSourceManager::SetMediationService(std::unique_ptr<AdMediationService> service) {
    mediation = std::move(service);
}

// Creates the local service on first use. The member is mutable so that the const readiness
// queries can do this too; a service created that way is dropped when SetMediationService brings
// another.
AdMediationService& IronSourceManager::Mediation() const {
    if (!mediation) {
        mediation = std::make_unique<LocalAdMediationService>();
    }
    return *mediation;
}

bool IronSourceManager::isInterstitialReady() const {
    return Mediation().IsInterstitialReady();
}

bool IronSourceManager::isRewardedReady() const {
    return Mediation().IsRewardedVideoAvailable();
}

void IronSourceManager::OnConsentSpecified(bool consentAquired) {
    // A missing or blank per-game key comes back empty and leaves the present appKey in force.
    if (std::string key = PerGameKey("ironsource.api.key"); !key.empty()) {
        appKey = std::move(key);
    }
    AdMediationService& service = Mediation();
    service.SetConsent(consentAquired);
    service.Init(appKey);
    service.SetAdaptersDebug(true);
    service.ValidateIntegration();
    // The listener is set before the first loads, so that their answers have a receiver.
    service.SetListener(this);
    LoadInterstitial();
    LoadBanner();
    Log::Info("IronSource: Init ended succesfully");
}

void IronSourceManager::Update() {
    // Tests the member instead of calling Mediation(), so that a frame before the first use does
    // not create the local service.
    if (mediation) {
        mediation->Update();
    }
}

void IronSourceManager::ShowInterstitial() {
    Log::Info("IronSource: interstitial shown");
    Mediation().ShowInterstitial();
}

void IronSourceManager::ShowRewarded(std::function<void(bool)> onCompleted) {
    Log::Info("IronSource: rewarded shown");
    // Stored before the show, so that it is in place when the reward event arrives. A later call
    // replaces a callback that is still waiting.
    onShowRewardedAdCompleted = std::move(onCompleted);
    Mediation().ShowRewardedVideo();
}

void IronSourceManager::ShowBanner() {
    // The wish is recorded before the load is asked for: when the banner is not ready yet,
    // OnBannerAdLoaded reads this flag and finishes the job.
    isShowingBanner = true;
    if (bannerReady) {
        DisplayBanner();
    } else {
        LoadBanner();
    }
}

void IronSourceManager::HideBanner() {
    // Only the wish is withdrawn. bannerReady stays as it is, so the next ShowBanner can display
    // the loaded banner without another load.
    isShowingBanner = false;
    Mediation().HideBanner();
}

void IronSourceManager::LoadBanner() {
    Mediation().LoadBanner();
}

void IronSourceManager::DisplayBanner() {
    Mediation().DisplayBanner();
    Log::Info("IronSource: banner shown");
}

void IronSourceManager::LoadInterstitial() {
    Mediation().LoadInterstitial();
}

void IronSourceManager::OnInterstitialAdReady() {
    Log::Info("IronSource: InterstitialAdReady");
}

void IronSourceManager::OnInterstitialAdLoadFailed(const std::string& error) {
    Log::Info("IronSource: InterstitialAdLoadFailed " + error);
    // The retry has no delay of its own; the service sets the pace. The local one without fill
    // answers after 30 seconds, which gives one attempt about every 30 seconds.
    LoadInterstitial();
    Log::Info("IronSource: Attempting to load next interstitial after error");
}

void IronSourceManager::OnInterstitialAdShowSucceeded() {
    Log::Info("IronSource: InterstitialAdSucceded");
}

void IronSourceManager::OnInterstitialAdClicked() {
    Log::Info("IronSource: InterstitialAdClicked");
}

void IronSourceManager::OnInterstitialAdOpened() {
    Log::Info("IronSource: InterstitialAdOpened");
}

void IronSourceManager::OnInterstitialAdClosed() {
    // The closed ad is used up, so the next one is requested now to have it ready for a later
    // show.
    LoadInterstitial();
    Log::Info("IronSource: InterstitialAdClosed and asked to load next ad");
}

void IronSourceManager::OnInterstitialAdShowFailed(const std::string& error) {
    Log::Error("IronSource: InterstitialAdShowFailed " + error);
    LoadInterstitial();
    Log::Info("IronSource: Attempting to load next interstitial after error");
}

void IronSourceManager::OnRewardedVideoAdOpened() {
    Log::Info("IronSource: RewardedVideoAdOpened");
}

void IronSourceManager::OnRewardedVideoAdClosed() {
    Log::Info("IronSource: RewardedVideoAdClosed");
}

void IronSourceManager::OnRewardedVideoAdStarted() {
    Log::Info("IronSource: RewardedVideoAdStarted");
}

void IronSourceManager::OnRewardedVideoAdEnded() {
    Log::Info("IronSource: RewardedVideoAdEnded");
}

void IronSourceManager::OnRewardedVideoAdShowFailed(const std::string& error) {
    Log::Error("IronSource: RewardedVideoAdShowFailed " + error);
}

void IronSourceManager::OnRewardedVideoAdRewarded(const std::string& placement) {
    Log::Info("IronSource: onRewardedVideoAdRewardedEvent for placement " + placement);
    // ShowRewarded accepts an empty function, and calling an empty std::function throws.
    if (onShowRewardedAdCompleted) {
        onShowRewardedAdCompleted(true);
    }
}

void IronSourceManager::OnRewardedVideoAvailabilityChanged(bool available) {
    Log::Info(std::string("IronSource: RewardedVideoAvailabilityChanged to ") +
              (available ? "True" : "False"));
}

void IronSourceManager::OnBannerAdLoaded() {
    Log::Info("IronSource: onBannerAdLoadedEvent");
    bannerReady = true;
    if (isShowingBanner) {
        DisplayBanner();
    }
}

void IronSourceManager::OnBannerAdClicked() {
    Log::Info("IronSource: onBannerAdClickedEvent");
}

void IronSourceManager::OnBannerAdScreenPresented() {
    Log::Info("IronSource: onBannerAdScreenPresentedEvent");
}

void IronSourceManager::OnBannerAdScreenDismissed() {
    Log::Info("IronSource: onBannerAdScreenDismissedEvent");
    // The old banner is destroyed and its flag cleared before the new load, so that ShowBanner
    // does not display a banner that is gone. isShowingBanner is left alone: if the banner is
    // still wanted, the new one appears as soon as it has loaded.
    Mediation().DestroyBanner();
    bannerReady = false;
    LoadBanner();
}

void IronSourceManager::OnBannerAdLeftApplication() {
    Log::Info("IronSource: onBannerAdLeftApplicationEvent");
}

void IronSourceManager::OnBannerAdLoadFailed(const std::string& error) {
    Log::Error("IronSource: onBannerAdLoadFailedEvent " + error);
    LoadBanner();
}

} // namespace Common::Managers
