#pragma once

namespace Weapons {

// The objects the special attacks of the skill data put into the arena, registered as templates
// under their resource paths: the bolt a weapon launches (a glowing ball trailing sparks that flies
// ahead and hits every crystal it passes through) and the burst played where a crystal was
// destroyed (a flash of shards that switches itself off once played).
namespace SpecialAttackTemplates {

inline constexpr const char* BoltPath = "Effects/SpecialBolt";
inline constexpr const char* CrystalBurstPath = "Effects/CrystalBurst";

// The bolt's flight: units per second and seconds before it switches itself off.
inline constexpr float BoltSpeed = 14;
inline constexpr float BoltLifeTime = 1.6f;

void Register();

} // namespace SpecialAttackTemplates
} // namespace Weapons
