#pragma once

#include "engine/math/Vector3.h"

// Where a melee hit landed: the world point of the contact and its normal (both zero for a
// trigger contact, which reports neither).
struct WeaponHitData {
    WeaponHitData(const Engine::Vector3& hitPosition, const Engine::Vector3& hitNormal)
        : HitPosition(hitPosition), HitNormal(hitNormal) {}

    Engine::Vector3 HitPosition;
    Engine::Vector3 HitNormal;
};
