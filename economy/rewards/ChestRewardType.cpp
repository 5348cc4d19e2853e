/*
 * Turns a reward amount into OpenChest calls on the chest service, then lets the base class
 * announce the claim. A refused claim returns before that, so no RewardClaimedEvent is raised for
 * it.
 */
#include "economy/rewards/ChestRewardType.h"

#include "core/managers/Manager.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestManager.h"
#include "engine/log/Log.h"
#include "utilities/extensions/NumberFormat.h"

#include <cmath>

namespace Rewards {

void ChestRewardType::Claim(float amount) {
    auto* chests = Common::Managers::Manager::Get<Chests::ChestManager>();
    if (!chest || !chests) {
        Engine::Log::Error("The reward kind " + AssetName() +
                           " has no chest or no chest service; nothing is granted");
        return;
    }
    if (std::isnan(amount) || amount < 0) {
        Engine::Log::Warning("A grant of " + Common::Utils::InvariantText(amount) + " " + AssetName() +
                             " is refused: a grant is never negative");
        return;
    }
    // The comparison is with the unrounded amount, so a fraction adds one more chest: 2.25 passes
    // for k = 0, 1 and 2. An amount of 0 queues none but still reaches the base claim.
    for (float k = 0; k < amount; k += 1) {
        chests->OpenChest(chest);
    }
    RewardType::Claim(amount);
}

std::string ChestRewardType::GetName() const {
    return chest ? chest->GetName() : RewardType::GetName();
}

std::shared_ptr<Engine::Prefab> ChestRewardType::GetCustomTemplate() const {
    return chest ? chest->ChestTemplateUi() : nullptr;
}

} // namespace Rewards
