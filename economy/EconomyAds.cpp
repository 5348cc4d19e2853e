/*
 * Hands the request and its callback to the rewarded-ad service.
 */
#include "economy/EconomyAds.h"

#include "ads/facade/RewardedAdsManager.h"
#include "core/managers/Manager.h"
#include "engine/log/Log.h"

namespace Gameplay {

void ShowRewardedAdFor(Common::Managers::AdReason reason, std::function<void(bool watched)> onDone) {
    auto* ads = Common::Managers::Manager::Get<Common::Managers::RewardedAdsManager>();
    if (!ads) {
        Engine::Log::Warning("No rewarded-ad service: the offer stays open and nothing is paid");
        // onDone is dropped without being called, so a caller must not depend on it to leave a
        // waiting state.
        return;
    }
    ads->ShowRewardedAd(reason, std::move(onDone), nullptr, "Rewarded");
}

} // namespace Gameplay
