#pragma once

#include "engine/resources/Asset.h"
#include "gameplay/content/weapons/IDescriptable.h"

#include <memory>
#include <string>

namespace UEM {
class EventContext;
}

namespace Weapons {

class WeaponData;

// What a weapon skill changes while it is active. An effect is a shared asset: its run-time state
// belongs to the asset, so an effect listed by two skills has one state. Its skill applies it once
// per trigger and disables it once per end of activity and once per disposal; every effect
// tolerates a disable without an apply and two disables in a row.
class WeaponSkillEffect : public Engine::Asset, public IDescriptable {
public:
    using Engine::Asset::Asset;

    std::string TranslationKey = "effect.description.";

    // `weaponData` may be null (the weapon is gone).
    virtual void ApplyEffect(const std::shared_ptr<WeaponData>& weaponData) = 0;
    // A trigger that carries a bus event; only the crystal-destroyed effect acts on it.
    virtual void ApplyEffect(const UEM::EventContext& context);
    virtual void DisableEffect() = 0;
    // The translation of TranslationKey, empty without one.
    std::string GetDescription() const override;
};

} // namespace Weapons
