/*
 * Switches ads off through the ad unlock handler, then announces the claim; the amount only
 * reaches the event.
 */
#include "economy/rewards/RemoveAdsRewardType.h"

#include "ads/unlock/AdUnlockHandler.h"

namespace Rewards {

void RemoveAdsRewardType::Claim(float amount) {
    Common::Managers::AdUnlockHandler::get()->SetNoAds(true);
    RewardType::Claim(amount);
}

} // namespace Rewards
