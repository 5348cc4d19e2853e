#pragma once

#include "core/model/ModelModule.h"

#include <cstdint>
#include <string>

namespace Common::Managers {

// Stat bonuses of items per level. Declares no keys: every key is read when present, with the
// caller's default.
class ItemsUpgradeStatsModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    // The bonus of the item at the level: "items.upgrade.level." + id + "." + level, else
    // "items.upgrade.over." + id, else defaultValue. A present key holding a value that is neither
    // a float nor a parsable text gives defaultValue.
    float GetUpgradeStats(const std::string& id, int level, float defaultValue) const;
    // "double.dps.time", else defaultValue.
    int32_t GetDoubleDPSTime(int32_t defaultValue) const;

    static std::string levelStatsUpgradeKey(const std::string& id, int level);
    static std::string levelOverUpgradeBaseKey(const std::string& id);
    static std::string doubleDpsKey();
};

} // namespace Common::Managers
