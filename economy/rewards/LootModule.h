#pragma once

#include "core/model/ModelModule.h"
#include "economy/rewards/RewardData.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

// Match rewards per context and the hard-currency-for-ads stock. The match-reward family
// "rewards." + context is read when present, with "Soft;20" otherwise.
class LootModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    // Hard currency for an ad is offered only when "free.hc.enabled" is exactly 1.
    bool IsFreeHcEnabled() const;
    int GetFreeHcMaxCount() const;
    // Seconds ("free.hc.cooldown" holds hours).
    int GetFreeHcCooldown() const;

    // New rewards from the text "rewards." + context: ";"-separated pairs of a reward-kind name
    // (white space removed, looked up in the data-asset registry) and an integer amount (0 when it
    // does not parse), in text order. A kind the game does not know, or a negative amount, is
    // left out with a warning naming it; an unpaired last field is ignored.
    std::vector<std::shared_ptr<Rewards::RewardData>>
    GetRewardDatasForContext(const std::string& context) const;
};

} // namespace Common::Managers
