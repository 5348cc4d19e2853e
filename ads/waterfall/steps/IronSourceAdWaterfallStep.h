#pragma once

#include "ads/waterfall/IAdWaterfallStep.h"

#include <string>

namespace Common::Waterfall {

// A step over the ad mediation network. Once a show has started it never reports failure: the
// waterfall's 5-second rule decides. Without the ad-mediation manager every show fails at once.
class IronSourceAdWaterfallStep : public IAdWaterfallStep {
public:
    // Shows the loaded interstitial, or fails at once when none is ready.
    void ShowInterstitialAd(const std::string& adTag, OnShowAdFailed onShowAdFailed) override;
    // Shows a rewarded video, or fails at once when none is available.
    void ShowRewardedAd(const std::string& adTag, OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                        OnShowAdFailed onShowAdFailed) override;
    // Wants the banner; never fails.
    void ShowBanner(const std::string& adTag, OnShowAdFailed onShowAdFailed) override;
    void HideBanner() override;
};

} // namespace Common::Waterfall
