/*
 * Prices one upgrade level in shards: it picks the shard id, computes a power of two as the
 * default and lets the settings module override it when the model manager and the module are
 * there.
 */
#include "economy/items/SimpleLineraUpgrade.h"

#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "economy/items/ItemsUpgradeRequirementsModule.h"
#include "gameplay/items/ItemDefinition.h"

#include <cmath>
#include <limits>

namespace ItemVInventory {

namespace {

// 2 to the power level in single precision, saturating at the largest int32.
int32_t DefaultShardCost(int32_t level) {
    // Level 10 gives 1024 and level 30 gives 1073741824; level 31 reaches the limit and saturates,
    // as casting it to int32 would be undefined.
    const float cost = std::pow(2.0f, static_cast<float>(level));
    return cost < 2147483648.0f ? static_cast<int32_t>(cost) : std::numeric_limits<int32_t>::max();
}

} // namespace

UpgradeRequirements SimpleLineraUpgrade::UpgradeRequirements(int32_t level, const ItemDefinition& item) {
    const auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* costs = model ? model->FindModule<Common::Managers::ItemsUpgradeRequirementsModule>() : nullptr;
    const int32_t fallback = DefaultShardCost(level);
    // An item with the id "bow" and no custom name asks for "bowShard".
    return {{customShardName.empty() ? item.id + "Shard" : customShardName},
            {costs ? costs->GetUpgradeStats(level, fallback) : fallback}};
}

} // namespace ItemVInventory
