#pragma once

#include "ads/waterfall/IAdWaterfallStep.h"
#include "services/stats/StatsManager.h"

#include <functional>
#include <string>

namespace Common::Managers {

// The facade through which screens ask for ads. Interstitials and banners are first put to the
// all-in-one ad requirements of the model manager with the ad context; the ad waterfall shows
// what is allowed. Every ad it asks for is recorded with the analytics service.
class AdsHandler {
public:
    struct ShowAdResult {
        bool adWasShown = false;
    };

    // An interstitial with the context as ad tag, when the requirements allow one in that context,
    // recorded as "shownAd" and "shownAdWithReason"; a refusal's reason is logged when `verbose`.
    static ShowAdResult TryToShowVideo(const std::string& contextName, StatsManager::AdReason adReason,
                                       bool verbose);
    // The banner, when the requirements allow one in the context "banner"; a refusal's reason is
    // logged when `verbose`.
    static ShowAdResult TryToShowBanner(bool verbose);
    static void HideBanner();

    // A rewarded ad with no requirement check: the caller's completion first, then the records
    // "shownAd", "shownAdWithReason" and "rewardedAdShown" (whatever the completion's value).
    // `onFail` reaches the waterfall unchanged: it runs when every step has failed.
    static void TryToShowRewardedVideo(Waterfall::OnShowRewardedAdCompleted onAdCompleted,
                                       StatsManager::AdReason adReason, std::function<void()> onFail,
                                       const std::string& tag);
    // A rewarded ad tagged "Rewarded", or an interstitial in its place when the common ad settings
    // say so (the callback is then never called). A completed ad is recorded as "shownAd" before
    // the callback hears it; a failure of every step calls it with false.
    static ShowAdResult TryToShowRewardedVideo(Waterfall::OnShowRewardedAdCompleted onRewardedCompleted);
};

} // namespace Common::Managers
