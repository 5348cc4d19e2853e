/*
 * Turns a show request into an offerwall placement name and reports failure at once if that
 * placement is not shown. The tag setting is read on every call, so a change applies from the next
 * show. The failure callback is called unchecked and must be set, while the completion callback
 * may be empty.
 */
#include "ads/waterfall/steps/TapjoyAdWaterfallStep.h"

#include "ads/gating/CommonAdSettingsModule.h"
#include "ads/networks/TapjoyManager.h"
#include "core/model/AbstractModelManager.h"

#include <utility>

namespace Common::Waterfall {

using Common::Managers::Manager;

TapjoyAdWaterfallStep::TapjoyAdWaterfallStep(std::string placementSuffix)
    : placementSuffix_(std::move(placementSuffix)) {}

void TapjoyAdWaterfallStep::ShowInterstitialAd(const std::string& adTag, OnShowAdFailed onShowAdFailed) {
    // With suffix "_A" and tag "Menu" the placement is "Menu_A", or "Common_A" with simplified
    // tags.
    if (!TryToShowPlacement(UsesSimplifiedTapjoyTags() ? "Common" : adTag)) {
        onShowAdFailed();
    }
}

void TapjoyAdWaterfallStep::ShowRewardedAd(const std::string& adTag,
                                           OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                                           OnShowAdFailed onShowAdFailed) {
    if (!TryToShowPlacement(UsesSimplifiedTapjoyTags() ? "Rewarded" : adTag)) {
        onShowAdFailed();
        return;
    }
    if (onShowRewardedAdCompleted) {
        // Completion is always reported as watched to the end, since the only result available
        // here is whether the placement was shown.
        onShowRewardedAdCompleted(true);
    }
}

void TapjoyAdWaterfallStep::ShowBanner(const std::string&, OnShowAdFailed onShowAdFailed) {
    onShowAdFailed();
}

std::string TapjoyAdWaterfallStep::ToString() const {
    return "TapjoyAdWaterfallStep with suffix: " + placementSuffix_ +
           (UsesSimplifiedTapjoyTags() ? " [simplified]" : "");
}

bool TapjoyAdWaterfallStep::TryToShowPlacement(const std::string& placementId) const {
    Common::Managers::TapjoyManager* offerwall = Manager::Get<Common::Managers::TapjoyManager>();
    // A missing manager counts as not shown, which sends the callers down their failure path.
    return offerwall && offerwall->ShowPlacement(placementId + placementSuffix_);
}

bool TapjoyAdWaterfallStep::UsesSimplifiedTapjoyTags() {
    const auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    // When the model or its ad settings are absent, the answer is false and the ad tag itself
    // names the placement.
    return model && model->commonAdSettings && model->commonAdSettings->UsesSimplifiedTapjoyTags();
}

} // namespace Common::Waterfall
