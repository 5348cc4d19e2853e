/*
 * Rolls a chest's loot from the settings. Open finds the chest's slots through the model's
 * ChestModule, picks at most one line per slot with PickByChance and turns it into a reward with a
 * drawn amount.
 */
#include "economy/chests/Chest.h"

#include "core/model/AbstractModelManager.h"
#include "economy/chests/ChanceTable.h"
#include "economy/chests/ChestModule.h"
#include "economy/rewards/RewardData.h"
#include "engine/random/Random.h"
#include "services/translations/TranslationsManager.h"

#include <algorithm>
#include <limits>

namespace Chests {

namespace {

// Uniform in [min, max], both ends possible; min when max is below it.
int32_t DrawAmount(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    if (max == std::numeric_limits<int32_t>::max()) {
        // Range's end is exclusive: draw one lower and shift, keeping every value possible.
        return min == std::numeric_limits<int32_t>::min() ? Engine::Random::Range(min, max)
                                                          : Engine::Random::Range(min - 1, max) + 1;
    }
    // The end is exclusive, hence the + 1: 2 to 4 calls Range(2, 5), which gives 2, 3 or 4.
    return Engine::Random::Range(min, max + 1);
}

} // namespace

// Hides the base class's GetName with translated text, so settings lookups must use AssetName().
std::string Chest::GetName() const {
    return Common::Managers::TranslationsManager::Translate("chest." + AssetName(), AssetName());
}

std::vector<std::shared_ptr<Rewards::RewardData>> Chest::Open() const {
    std::vector<std::shared_ptr<Rewards::RewardData>> loot;
    auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* settings = model ? model->FindModule<Common::Managers::ChestModule>() : nullptr;
    // Without a model manager or a chest module the chest opens empty.
    if (!settings) {
        return loot;
    }
    for (const auto& slot : settings->GetLootConfigsForChest(AssetName())) {
        std::vector<float> chances;
        for (const auto& line : slot.itemsInChestSlotConfigs) {
            chances.push_back(line.chance);
        }
        // Each slot has its own draw, and `chances` keeps the order of the lines so that the
        // picked index fits both.
        const int picked = PickByChance(chances, Engine::Random::value());
        if (picked < 0) {
            continue;
        }
        const auto& line = slot.itemsInChestSlotConfigs[static_cast<size_t>(picked)];
        // A picked line without a reward type uses up the slot's draw; no other line is tried.
        if (line.rewardType) {
            auto reward = std::make_shared<Rewards::RewardData>();
            reward->Init(line.rewardType, static_cast<float>(DrawAmount(line.min, line.max)));
            loot.push_back(std::move(reward));
        }
    }
    return loot;
}

} // namespace Chests
