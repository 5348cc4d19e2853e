#pragma once

#include "core/model/ModelModule.h"

#include <cstdint>
#include <string>

namespace Common::Managers {

// Settings of the ads-free offer: the store links of the ads-free app, the remove-ads button and
// the remove-by-watching-ads offer.
class AdsFreeModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override {}

    std::string GetAndroidAdsFreeAppURL() const;
    std::string GetiOSAdsFreeAppURL() const;
    bool IsAdsFreeButtonEnabled() const;
    bool IsForceUnlockByWatchAdsEnabled() const;
    int32_t GetAdsToWatchToRemoveAds() const;
    // True when more than 0 ads are to be watched.
    bool IsWatchAdsToRemoveAdsEnabled() const { return GetAdsToWatchToRemoveAds() > 0; }
    bool IsInterstitialInsteadOfRewarded() const;
    bool IsRemoveAdsButtonInWatchXAdsEnabled() const;
};

} // namespace Common::Managers
