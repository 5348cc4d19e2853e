/*
 * Answers loot questions from the downloaded settings. The free.hc values have their defaults
 * declared in FillModelDescription, whereas a reward text has a key built from the context and
 * gets its default at the read. Every getter reads the settings anew, so nothing is cached here
 * that a download would have to refresh.
 */
#include "economy/rewards/LootModule.h"

#include "economy/rewards/NamedAssetLookup.h"
#include "engine/log/Log.h"
#include "utilities/extensions/ConversionExtensions.h"
#include "utilities/extensions/TextFields.h"

#include <algorithm>
#include <cstdint>

namespace Common::Managers {

namespace {
const std::string keyFreeHcEnabled = "free.hc.enabled";
const std::string keyFreeHcMaxCount = "free.hc.max.count";
const std::string keyFreeHcCooldown = "free.hc.cooldown";
const std::string defaultRewards = "Soft;20";
} // namespace

void LootModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(keyFreeHcEnabled, int32_t{0});
    descriptions.AddDescription(keyFreeHcMaxCount, int32_t{3});
    descriptions.AddDescription(keyFreeHcCooldown, int32_t{8});
}

void LootModule::OnModelDownloaded() {}

bool LootModule::IsFreeHcEnabled() const {
    return settings()->GetInt(keyFreeHcEnabled) == 1;
}

int LootModule::GetFreeHcMaxCount() const {
    return settings()->GetInt(keyFreeHcMaxCount);
}

int LootModule::GetFreeHcCooldown() const {
    // Multiplied in 64 bits because more than 596523 hours would overflow int32 as seconds; such
    // values are held at the limit. The default of 8 gives 28800.
    const int64_t seconds = int64_t{settings()->GetInt(keyFreeHcCooldown)} * 3600;
    return static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

std::vector<std::shared_ptr<Rewards::RewardData>>
LootModule::GetRewardDatasForContext(const std::string& context) const {
    const std::string key = "rewards." + context;
    const std::vector<std::string> fields =
        Common::Utils::SplitFields(settings()->GetString(key, defaultRewards), ';');
    std::vector<std::shared_ptr<Rewards::RewardData>> rewards;
    // Needs a full pair at i: "Soft;20;Hard" splits into three fields, so only i = 0 runs and
    // "Hard" is left over.
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        std::shared_ptr<Rewards::RewardType> rewardType =
            Rewards::LookUpNamedAsset<Rewards::RewardType>(fields[i], "reward kind", key);
        if (!rewardType) {
            continue;
        }
        const int32_t amount = ConversionExtensions::ToInt(fields[i + 1], 0);
        if (amount < 0) {
            Engine::Log::Warning("The reward " + rewardType->AssetName() + " of " + key +
                                 " is refused: its amount " + std::to_string(amount) + " is negative");
            continue;
        }
        // A new record for each call matters because ClaimRewardsState scales currency amounts in
        // place; a shared one would carry the scaling into the next use.
        auto reward = std::make_shared<Rewards::RewardData>();
        reward->Init(std::move(rewardType), static_cast<float>(amount));
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

} // namespace Common::Managers
