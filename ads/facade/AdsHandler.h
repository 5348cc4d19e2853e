#pragma once

#include "services/stats/StatsManager.h"

#include <string>

namespace Common::Managers {

// The facade through which screens ask for ads. Interstitials and banners are first put to the
// all-in-one ad requirements of the model manager with the ad context; the ad waterfall shows
// what is allowed.
class AdsHandler {
public:
    struct ShowAdResult {
        bool adWasShown = false;
    };

    // An interstitial with the context as ad tag, when the requirements allow one in that context;
    // a refusal's reason is logged when `verbose`.
    static ShowAdResult TryToShowVideo(const std::string& contextName, StatsManager::AdReason adReason,
                                       bool verbose);
    // The banner, when the requirements allow one in the context "banner"; a refusal's reason is
    // logged when `verbose`.
    static ShowAdResult TryToShowBanner(bool verbose);
    static void HideBanner();
};

} // namespace Common::Managers
