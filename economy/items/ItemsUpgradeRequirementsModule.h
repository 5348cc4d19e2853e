#pragma once

#include "core/model/ModelModule.h"

#include <cstdint>
#include <string>

namespace Common::Managers {

// Shard and currency costs of item upgrades per level. Declares no keys: a level's own key wins,
// else the "over" key, else the caller's default.
class ItemsUpgradeRequirementsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    // Shard count of the level: "items.upgrade.requirement." + level, else
    // "items.upgrade.requirement.over", else defaultValue. A present key holding a value that is
    // neither an integer nor a parsable text gives defaultValue.
    int32_t GetUpgradeStats(int level, int32_t defaultValue) const;
    // Currency cost of the level, looked up the same way under "items.upgrade.requirement.currency.".
    int32_t GetCurrencyRequired(int level, int32_t defaultValue) const;

    static std::string levelStatsUpgradeKey(int level);
    static std::string levelOverUpgradeBaseKey();
    static std::string currencyNeedKey(int level);
    static std::string currencyOverNeedKey();
};

} // namespace Common::Managers
