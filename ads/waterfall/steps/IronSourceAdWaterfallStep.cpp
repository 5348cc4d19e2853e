/*
 * Forwards show requests to the mediation manager, which is looked up afresh on every call.
 * Interstitial and rewarded shows check readiness first and call the failure callback before
 * returning if they cannot start. That callback is called without a check, so it must not be
 * empty.
 */
#include "ads/waterfall/steps/IronSourceAdWaterfallStep.h"

#include "ads/networks/IronSourceManager.h"
#include "services/stats/StatsManager.h"

#include <utility>

namespace Common::Waterfall {

using Common::Managers::IronSourceManager;
using Common::Managers::Manager;

void IronSourceAdWaterfallStep::ShowInterstitialAd(const std::string&, OnShowAdFailed onShowAdFailed) {
    IronSourceManager* mediation = Manager::Get<IronSourceManager>();
    if (mediation && mediation->isInterstitialReady()) {
        mediation->ShowInterstitial();
    } else {
        onShowAdFailed();
    }
}

void IronSourceAdWaterfallStep::ShowRewardedAd(const std::string&,
                                               OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                                               OnShowAdFailed onShowAdFailed) {
    IronSourceManager* mediation = Manager::Get<IronSourceManager>();
    if (!mediation || !mediation->isRewardedReady()) {
        onShowAdFailed();
        return;
    }
    // The completion callback moves into the lambda because the result may arrive after this
    // method has returned.
    mediation->ShowRewarded([completed = std::move(onShowRewardedAdCompleted)](bool watchedAdTillTheEnd) {
        if (completed) {
            completed(watchedAdTillTheEnd);
        }
        // Counted whenever a result is reported, whether the ad was watched to the end or not, and
        // after the caller has been told.
        if (auto* stats = Manager::Get<Common::Managers::StatsManager>()) {
            stats->AdShownSuccessBasedOnCallbacks("ironsource");
        }
    });
}

// The failure callback is left unnamed and is never called, so a banner request stays with this
// step even when there is no manager.
void IronSourceAdWaterfallStep::ShowBanner(const std::string&, OnShowAdFailed) {
    if (IronSourceManager* mediation = Manager::Get<IronSourceManager>()) {
        mediation->ShowBanner();
    }
}

void IronSourceAdWaterfallStep::HideBanner() {
    if (IronSourceManager* mediation = Manager::Get<IronSourceManager>()) {
        mediation->HideBanner();
    }
}

} // namespace Common::Waterfall
