/*
 * Looks up drop amounts and modifiers in the module's settings, building each key from a fixed
 * prefix and an index or tier. The key builders are shared by the presence checks and the getters,
 * so both address the same entry. The settings must be available before any query, as settings()
 * is dereferenced without a test.
 */
#include "economy/items/ItemsDropModule.h"

#include "core/model/ModelSettingsHelper.h"

namespace Common::Managers {

using Common::Model::ModelSettingsHelper;

void ItemsDropModule::FillModelDescription(Common::Model::ModelDescription&) {}

void ItemsDropModule::OnModelDownloaded() {}

// Tests the item key alone; an index with only a currency amount gives false.
bool ItemsDropModule::HasBaseIndex(int index) const {
    return ModelSettingsHelper::HasField(*settings(), baseDropKey(index));
}

// Likewise ignores the tier's currency modifier, which has a separate key.
bool ItemsDropModule::HasTierIndex(int tier) const {
    return ModelSettingsHelper::HasField(*settings(), tierModifierKey(tier));
}

int32_t ItemsDropModule::GetBaseDrop(int index, int32_t defaultValue) const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), baseDropKey(index), defaultValue);
}

int32_t ItemsDropModule::GetBaseCurrencyDrop(int index, int32_t defaultValue) const {
    return ModelSettingsHelper::GetIntFromStringSettings(*settings(), baseCurrencyDropKey(index),
                                                         defaultValue);
}

float ItemsDropModule::GetTierModifier(int tier, float defaultValue) const {
    return ModelSettingsHelper::GetFloatFromStringSettings(*settings(), tierModifierKey(tier), defaultValue);
}

float ItemsDropModule::GetTierCurrencyModifier(int tier, float defaultValue) const {
    return ModelSettingsHelper::GetFloatFromStringSettings(*settings(), tierCurrencyModifierKey(tier),
                                                           defaultValue);
}

// Index 3 gives "items.drop.base.3"; numbers are not padded or range-checked.
std::string ItemsDropModule::baseDropKey(int index) {
    return "items.drop.base." + std::to_string(index);
}

std::string ItemsDropModule::baseCurrencyDropKey(int index) {
    return "items.drop.currency.base." + std::to_string(index);
}

std::string ItemsDropModule::tierModifierKey(int tier) {
    return "items.drop.modifier.tier." + std::to_string(tier);
}

std::string ItemsDropModule::tierCurrencyModifierKey(int tier) {
    return "items.drop.currency.modifier.tier." + std::to_string(tier);
}

} // namespace Common::Managers
