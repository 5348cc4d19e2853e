/*
 * Looks up item stat bonuses and one time value in the model settings, reading them afresh on each
 * call so that no copy has to be refreshed after a download.
 */
#include "economy/items/ItemsUpgradeStatsModule.h"

#include "core/model/ModelSettingsHelper.h"

namespace Common::Managers {

using Common::Model::ModelSettingsHelper;

void ItemsUpgradeStatsModule::FillModelDescription(Common::Model::ModelDescription&) {}

void ItemsUpgradeStatsModule::OnModelDownloaded() {}

float ItemsUpgradeStatsModule::GetUpgradeStats(const std::string& id, int level, float defaultValue) const {
    // The order of this list is the order of precedence. A present level key ends the search even
    // when its value cannot be parsed, so the over key stands in only for a missing level key.
    for (const std::string& key : {levelStatsUpgradeKey(id, level), levelOverUpgradeBaseKey(id)}) {
        if (ModelSettingsHelper::HasField(*settings(), key)) {
            return ModelSettingsHelper::GetFloatFromStringSettings(*settings(), key, defaultValue);
        }
    }
    return defaultValue;
}

int32_t ItemsUpgradeStatsModule::GetDoubleDPSTime(int32_t defaultValue) const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), doubleDpsKey(), defaultValue);
}

std::string ItemsUpgradeStatsModule::levelStatsUpgradeKey(const std::string& id, int level) {
    return "items.upgrade.level." + id + "." + std::to_string(level);
}

std::string ItemsUpgradeStatsModule::levelOverUpgradeBaseKey(const std::string& id) {
    return "items.upgrade.over." + id;
}

std::string ItemsUpgradeStatsModule::doubleDpsKey() {
    return "double.dps.time";
}

} // namespace Common::Managers
