#pragma once

#include "ads/waterfall/IAdWaterfallStep.h"

#include <string>

namespace Common::Waterfall {

// A step over the offerwall network's placements: it shows the placement named after the ad tag
// (or "Common" and "Rewarded" when the simplified offerwall tags are on) followed by its suffix.
// The network has no banner, so a banner show fails at once.
class TapjoyAdWaterfallStep : public IAdWaterfallStep {
public:
    explicit TapjoyAdWaterfallStep(std::string placementSuffix);

    void ShowInterstitialAd(const std::string& adTag, OnShowAdFailed onShowAdFailed) override;
    // Reports completion at once when the placement's content is shown.
    void ShowRewardedAd(const std::string& adTag, OnShowRewardedAdCompleted onShowRewardedAdCompleted,
                        OnShowAdFailed onShowAdFailed) override;
    void ShowBanner(const std::string& adTag, OnShowAdFailed onShowAdFailed) override;
    void HideBanner() override {}

    // "TapjoyAdWaterfallStep with suffix: " + the suffix, and " [simplified]" with simplified tags.
    std::string ToString() const override;

    // Shows the placement `placementId` + suffix; true when its content was shown.
    bool TryToShowPlacement(const std::string& placementId) const;
    const std::string& placementSuffix() const { return placementSuffix_; }

private:
    static bool UsesSimplifiedTapjoyTags();

    std::string placementSuffix_;
};

} // namespace Common::Waterfall
