#pragma once

#include "gameplay/weapons/WeaponSkill.h"

namespace Weapons {

// Applies its effects when the match starts (both players on the arena).
class OnGameStartedSkill : public WeaponSkill {
public:
    using WeaponSkill::WeaponSkill;
    ~OnGameStartedSkill() override;

    // The base, then the match start is heard.
    void Initialize(const std::shared_ptr<WeaponData>& weapon) override;

protected:
    void UnregisterTrigger() override;
};

} // namespace Weapons
