#pragma once

#include "services/stats/AdReason.h"

#include <functional>

namespace Gameplay {

// Shows a rewarded ad for an economy offer (a chest's speed-up or reroll) through the rewarded-ad
// service, with the ad tag "Rewarded"; onDone is told whether the ad was watched to its end. An ad
// that cannot be shown pays nothing and leaves the offer open.
void ShowRewardedAdFor(Common::Managers::AdReason reason, std::function<void(bool watched)> onDone);

} // namespace Gameplay
