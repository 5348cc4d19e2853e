/*
 * Reads upgrade costs from the model settings under keys built from the level. Both getters hand a
 * level key, a shared over key and the caller's default to one helper. Nothing is cached between
 * calls, so each call reads the settings as they stand.
 */
#include "economy/items/ItemsUpgradeRequirementsModule.h"

#include "core/model/ModelSettingsHelper.h"

namespace Common::Managers {

using Common::Model::ModelSettingsHelper;

namespace {
// The first key that is present decides: a level key with an unreadable value gives defaultValue,
// and the over key is not tried. With only the over key set, to 500, every level costs 500.
int32_t ReadWithFallback(const Common::Model::Settings& settings, const std::string& key,
                         const std::string& overKey, int32_t defaultValue) {
    if (ModelSettingsHelper::HasField(settings, key)) {
        return ModelSettingsHelper::GetIntFromStringSettings(settings, key, defaultValue);
    }
    if (ModelSettingsHelper::HasField(settings, overKey)) {
        return ModelSettingsHelper::GetIntFromStringSettings(settings, overKey, defaultValue);
    }
    return defaultValue;
}
} // namespace

void ItemsUpgradeRequirementsModule::FillModelDescription(Common::Model::ModelDescription&) {}

void ItemsUpgradeRequirementsModule::OnModelDownloaded() {}

int32_t ItemsUpgradeRequirementsModule::GetUpgradeStats(int level, int32_t defaultValue) const {
    return ReadWithFallback(*settings(), levelStatsUpgradeKey(level), levelOverUpgradeBaseKey(),
                            defaultValue);
}

int32_t ItemsUpgradeRequirementsModule::GetCurrencyRequired(int level, int32_t defaultValue) const {
    return ReadWithFallback(*settings(), currencyNeedKey(level), currencyOverNeedKey(), defaultValue);
}

std::string ItemsUpgradeRequirementsModule::levelStatsUpgradeKey(int level) {
    return "items.upgrade.requirement." + std::to_string(level);
}

std::string ItemsUpgradeRequirementsModule::levelOverUpgradeBaseKey() {
    return "items.upgrade.requirement.over";
}

// Level 3 gives "items.upgrade.requirement.currency.3", which cannot clash with the shard key
// "items.upgrade.requirement.3", where the number follows the prefix directly.
std::string ItemsUpgradeRequirementsModule::currencyNeedKey(int level) {
    return "items.upgrade.requirement.currency." + std::to_string(level);
}

std::string ItemsUpgradeRequirementsModule::currencyOverNeedKey() {
    return "items.upgrade.requirement.currency.over";
}

} // namespace Common::Managers
