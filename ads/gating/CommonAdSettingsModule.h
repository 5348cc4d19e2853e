#pragma once

#include "core/model/ModelModule.h"

#include <cstdint>

namespace Common::Managers {

// Switches shared by the ad and cross-promotion features. Every getter reads the live settings.
class CommonAdSettingsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override {}

    // How many times the cross-promotion header text is handed out in the player's life.
    int32_t GetCrosspromoHeadersCountLimit() const;
    bool IsCrosspromoXButtonEnabled() const;
    // Offerwall placements are named "Common" and "Rewarded" instead of after the ad tag.
    bool UsesSimplifiedTapjoyTags() const;
    int32_t GetCrosspromoAnimatorIndex() const;
    bool ShowInterstitialInsteadOfRewarded() const;
    // "common.ad.local.fill": the local ad networks of builds without an ad network fill every
    // request with a test ad (LocalAdFill).
    bool UsesLocalFill() const;
};

} // namespace Common::Managers
