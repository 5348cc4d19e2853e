#pragma once

#include "engine/resources/Asset.h"
#include "services/stats/AdReason.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}
namespace Rewards {
class RewardData;
}

namespace Offers {

// A timed special offer: a bundle of rewards obtained by watching a rewarded ad. It is listed for
// its active time from when it was first listed (or renewed), and may come back after its renewal
// time. Times are in minutes.
class Offerpack : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    std::string translationKey = "offerpack.";
    double activeTime = 0;
    std::vector<std::shared_ptr<Rewards::RewardData>> rewards;
    Common::Managers::AdReason adReason = Common::Managers::AdReason::KOVEL_CURRENCY;
    std::shared_ptr<Engine::Sprite> icon;
    // Comes back renewableTime minutes after it was first listed, when it was not obtained.
    bool renewable = false;
    // Comes back renewableTime minutes after it was obtained.
    bool renewableAfterBought = false;
    double renewableTime = 0;

    // The translation of translationKey, empty without one.
    std::string Name() const;
    double ActiveTime() const { return activeTime; }
    const std::vector<std::shared_ptr<Rewards::RewardData>>& Rewards() const { return rewards; }
    Common::Managers::AdReason AdReason() const { return adReason; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }
    bool Renewable() const { return renewable; }
    bool RenewableAfterBought() const { return renewableAfterBought; }
    double RenewableTime() const { return renewableTime; }

    bool IsActive(double minutesActive) const { return activeTime > minutesActive; }
    // The renewal rule for these durations (a negative one: never listed or never obtained).
    bool TryRenewable(double minutesActive, double minutesSinceBought) const;
    bool CanBeActive() const { return true; }
};

} // namespace Offers
