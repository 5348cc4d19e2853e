/*
 * Each setting here is registered with a default in FillModelDescription and read back by a getter
 * through the same key constant. Nothing is cached, so a getter reflects the settings as they are
 * at the time of the call.
 */
#include "ads/gating/AdsFreeModule.h"

namespace Common::Managers {

namespace {
const std::string keyAndroidAdsFreeAppURL = "android.adsfree.app.url";
const std::string keyiOSAdsFreeAppURL = "ios.adsfree.app.url";
const std::string keyAdsFreeEnabled = "adsfree.enabled";
const std::string keyForceUnlockByWatchAds = "adsfree.force.unlock.by.watch.ads";
const std::string keyAdsToWatch = "adsfree.adstowatch";
const std::string keyAdsFreeInterstitialInsteadOfRewarded = "ads.interstitial.instead.rewarded";
const std::string keyRemoveAdsButtonInWatchXAds = "adsfree.show.in.watchxadspopup";
} // namespace

void AdsFreeModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    // The type of each default matches the getter that reads the key: string, bool or 32-bit
    // integer. Change both together.
    descriptions.AddDescription(keyAndroidAdsFreeAppURL, std::string());
    descriptions.AddDescription(keyiOSAdsFreeAppURL, std::string());
    descriptions.AddDescription(keyAdsFreeEnabled, false);
    descriptions.AddDescription(keyForceUnlockByWatchAds, false);
    // Zero keeps the watch-to-remove offer off, because IsWatchAdsToRemoveAdsEnabled needs more
    // than 0; a value of 3 turns it on.
    descriptions.AddDescription(keyAdsToWatch, int32_t{0});
    // This key is separate from the similar one in CommonAdSettingsModule, which defaults to false
    // and is the one AdsHandler consults.
    descriptions.AddDescription(keyAdsFreeInterstitialInsteadOfRewarded, true);
    descriptions.AddDescription(keyRemoveAdsButtonInWatchXAds, false);
}

// The getters dereference settings() without a check, so settings must be in place before the
// first call.
std::string AdsFreeModule::GetAndroidAdsFreeAppURL() const {
    return settings()->GetString(keyAndroidAdsFreeAppURL);
}
std::string AdsFreeModule::GetiOSAdsFreeAppURL() const {
    return settings()->GetString(keyiOSAdsFreeAppURL);
}
bool AdsFreeModule::IsAdsFreeButtonEnabled() const {
    return settings()->GetBool(keyAdsFreeEnabled);
}
bool AdsFreeModule::IsForceUnlockByWatchAdsEnabled() const {
    return settings()->GetBool(keyForceUnlockByWatchAds);
}
int32_t AdsFreeModule::GetAdsToWatchToRemoveAds() const {
    return settings()->GetInt(keyAdsToWatch);
}
bool AdsFreeModule::IsInterstitialInsteadOfRewarded() const {
    return settings()->GetBool(keyAdsFreeInterstitialInsteadOfRewarded);
}
bool AdsFreeModule::IsRemoveAdsButtonInWatchXAdsEnabled() const {
    return settings()->GetBool(keyRemoveAdsButtonInWatchXAds);
}

} // namespace Common::Managers
