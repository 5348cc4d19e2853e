/*
 * Answers in two independent steps whether a screen gets the global banner: BannerEnabled reads
 * the screen's switch, and HasToShowGlobalBanner applies the rules common to all screens. Neither
 * calls the other, so a caller has to combine them.
 */
#include "ads/gating/GlobalBannerModule.h"

#include "ads/banners/MoveIfBannerEnabled.h"
#include "core/connection/PlayerSession.h"
#include "engine/random/Random.h"

namespace Common::Managers {

namespace {
const std::string keyMinSessions = "global.banner.minsessions";
const std::string keyProbability = "global.banner.probability";
} // namespace

void GlobalBannerModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyMinSessions, int32_t{0});
    descriptions.AddDescription(keyProbability, 1.0f);
}

void GlobalBannerModule::OnModelDownloaded() {
    // Only an exact 0 counts; 0.01 leaves the layout on.
    if (settings()->GetFloat(keyProbability) == 0) {
        MoveIfBannerEnabled::BannerDisabled();
    }
}

bool GlobalBannerModule::BannerEnabled(const std::string& state) const {
    const std::string key = "banner.enabled." + state;
    // Screen keys are not registered above, so each read brings its own default.
    return settings()->GetBool(key, false) || settings()->GetString(key, "0") == "1";
}

bool GlobalBannerModule::HasToShowGlobalBanner() const {
    if (context() && context()->isAdsFree) {
        return false;
    }
    if (Common::Utils::PlayerSession::GetSessionNo() <= settings()->GetInt(keyMinSessions)) {
        return false;
    }
    // Each call draws anew, so keep the answer if it is needed twice. At 1.0 every draw passes.
    return Engine::Random::value() <= settings()->GetFloat(keyProbability);
}

} // namespace Common::Managers
