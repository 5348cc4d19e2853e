#include "economy/EconomyAds.h"

#include "ads/waterfall/AdWaterfall.h"

namespace Gameplay {

void ShowRewardedAdFor(Common::Managers::AdReason, std::function<void(bool watched)> onDone) {
    Common::Waterfall::AdWaterfall::get().ShowRewardedAd("Rewarded", std::move(onDone), nullptr);
}

} // namespace Gameplay
