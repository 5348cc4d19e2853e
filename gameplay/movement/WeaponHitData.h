#pragma once

// The contact record of a melee hit.
struct WeaponHitData {};
