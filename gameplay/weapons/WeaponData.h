#pragma once

#include "engine/resources/Asset.h"

namespace Weapons {

// The data asset of one weapon.
class WeaponData : public Engine::Asset {
public:
    using Engine::Asset::Asset;
};

} // namespace Weapons
