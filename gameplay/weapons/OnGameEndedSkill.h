#pragma once

#include "gameplay/weapons/WeaponSkill.h"

namespace Weapons {

// A skill without a trigger of its own: it applies when its activation event is raised.
class OnGameEndedSkill : public WeaponSkill {
public:
    using WeaponSkill::WeaponSkill;
};

} // namespace Weapons
