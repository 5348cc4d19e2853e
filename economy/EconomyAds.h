#pragma once

#include "services/stats/AdReason.h"

#include <functional>

namespace Gameplay {

// Shows a rewarded ad for an economy offer (a chest's speed-up or reroll) with the ad tag
// "Rewarded" through the rewarded-ads service, without a failure action: onDone(true) once the ad
// was watched, or when no network answered within 5 s while the device is online; an offline
// device gets the connection-error popup and nothing is paid.
void ShowRewardedAdFor(Common::Managers::AdReason reason, std::function<void(bool watched)> onDone);

} // namespace Gameplay
