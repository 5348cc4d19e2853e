#pragma once

#include "gameplay/weapons/SpecialAttack.h"

namespace Weapons {

// A special attack that flies: switched on, it turns to its spawn point's heading, flies straight
// ahead at moveSpeed and switches itself off after lifeTime seconds of game time.
class BulletSpecialAttack : public SpecialAttack {
public:
    // Units per second.
    float moveSpeed = 10;
    // Seconds of scaled time.
    float lifeTime = 2;

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace Weapons
