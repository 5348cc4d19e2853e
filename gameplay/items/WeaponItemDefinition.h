#pragma once

#include "engine/object/Component.h"
#include "gameplay/weapons/WeaponData.h"

#include <memory>

// The inventory side of a weapon, on the weapon item's template.
class WeaponItemDefinition : public Engine::Component {
public:
    std::shared_ptr<Weapons::WeaponData> _WeaponData;

    const std::shared_ptr<Weapons::WeaponData>& WeaponData() const { return _WeaponData; }
};
