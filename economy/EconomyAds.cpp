#include "economy/EconomyAds.h"

#include "ads/facade/RewardedAdsManager.h"
#include "core/managers/Manager.h"
#include "engine/log/Log.h"

#include <utility>

namespace Gameplay {

void ShowRewardedAdFor(Common::Managers::AdReason reason, std::function<void(bool watched)> onDone) {
    auto* rewarded = Common::Managers::Manager::Get<Common::Managers::RewardedAdsManager>();
    if (!rewarded) {
        Engine::Log::Error("No rewarded-ads service to show the ad of an economy offer");
        return;
    }
    rewarded->ShowRewardedAd(reason, std::move(onDone), nullptr, "Rewarded");
}

} // namespace Gameplay
