#pragma once

#include "core/model/ModelModule.h"

#include <string>

namespace Common::Managers {

// Whether a screen may show the global banner: its own switch, then a session and probability
// rule that closes for ads-free players.
class GlobalBannerModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // A downloaded "global.banner.probability" of 0 switches the banner layout off for the run
    // (MoveIfBannerEnabled::BannerDisabled).
    void OnModelDownloaded() override;

    // The screen's switch "banner.enabled." + its ad context: a stored bool true or the text "1"
    // (absent means off).
    bool BannerEnabled(const std::string& state) const;
    // False for an ads-free player and while the session number is not above
    // "global.banner.minsessions"; otherwise a fresh uniform draw in [0, 1] at most
    // "global.banner.probability".
    bool HasToShowGlobalBanner() const;
};

} // namespace Common::Managers
