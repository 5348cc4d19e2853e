/*
 * Registers the defaults of the shared ad and cross-promotion settings and reads them back by key.
 * The getters pass values on as configured, without clamping or caching, and need settings() to be
 * in place.
 */
#include "ads/gating/CommonAdSettingsModule.h"

#include <string>

namespace Common::Managers {

namespace {
const std::string keySmartBannerSize = "common.ad.settings.admob.smart.banner.size";
const std::string keyCrosspromoHeadersCount = "common.crosspromo.headers.count";
const std::string keyCrosspromoXButtonEnabled = "common.crosspromo.xbutton.enabled";
const std::string keySimplifiedTapjoy = "common.ad.settings.simplified.tapjoy";
const std::string keyCrosspromoAnimatorIndex = "common.crosspromo.animator.index";
const std::string keyInterstitialInsteadOfRewarded = "common.ad.show.interstitial.instead.of.rewarded";
const std::string keyRewardedWithInterstitial = "common.ad.rewarded.with.interstitial";
const std::string keyLocalFill = "common.ad.local.fill";
} // namespace

void CommonAdSettingsModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keySmartBannerSize, true);
    // A default's type has to suit the getter of its key, so the counts are written as int32_t and
    // the switches as bool.
    descriptions.AddDescription(keyCrosspromoHeadersCount, int32_t{10});
    descriptions.AddDescription(keyCrosspromoXButtonEnabled, false);
    descriptions.AddDescription(keySimplifiedTapjoy, false);
    descriptions.AddDescription(keyCrosspromoAnimatorIndex, int32_t{0});
    descriptions.AddDescription(keyInterstitialInsteadOfRewarded, false);
    descriptions.AddDescription(keyRewardedWithInterstitial, false);
    descriptions.AddDescription(keyLocalFill, false);
}

// A zero or negative limit is returned as it stands, so the caller must cope with it.
int32_t CommonAdSettingsModule::GetCrosspromoHeadersCountLimit() const {
    return settings()->GetInt(keyCrosspromoHeadersCount);
}
bool CommonAdSettingsModule::IsCrosspromoXButtonEnabled() const {
    return settings()->GetBool(keyCrosspromoXButtonEnabled);
}
bool CommonAdSettingsModule::UsesSimplifiedTapjoyTags() const {
    return settings()->GetBool(keySimplifiedTapjoy);
}
// No range check is made here; the caller must bound the index before using it to pick an
// animator.
int32_t CommonAdSettingsModule::GetCrosspromoAnimatorIndex() const {
    return settings()->GetInt(keyCrosspromoAnimatorIndex);
}
// AdsHandler asks this on each untagged rewarded request, so a changed setting takes effect with
// the next ad. AdsFreeModule has a similar getter with its own key and the opposite default.
bool CommonAdSettingsModule::ShowInterstitialInsteadOfRewarded() const {
    return settings()->GetBool(keyInterstitialInsteadOfRewarded);
}
bool CommonAdSettingsModule::UsesLocalFill() const {
    return settings()->GetBool(keyLocalFill);
}

} // namespace Common::Managers
