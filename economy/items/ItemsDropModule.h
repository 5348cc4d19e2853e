#pragma once

#include "core/model/ModelModule.h"

#include <cstdint>
#include <string>

namespace Common::Managers {

// Item and currency drops per base index and modifiers per tier. Declares no keys: every key is
// read when present, with the caller's default.
class ItemsDropModule : public Common::Model::ModelModule {
public:
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override;

    // Whether "items.drop.base." + index holds a value of any kind.
    bool HasBaseIndex(int index) const;
    // Whether "items.drop.modifier.tier." + tier holds a value of any kind.
    bool HasTierIndex(int tier) const;
    int32_t GetBaseDrop(int index, int32_t defaultValue) const;
    int32_t GetBaseCurrencyDrop(int index, int32_t defaultValue) const;
    float GetTierModifier(int tier, float defaultValue) const;
    float GetTierCurrencyModifier(int tier, float defaultValue) const;

    static std::string baseDropKey(int index);
    static std::string baseCurrencyDropKey(int index);
    static std::string tierModifierKey(int tier);
    static std::string tierCurrencyModifierKey(int tier);
};

} // namespace Common::Managers
