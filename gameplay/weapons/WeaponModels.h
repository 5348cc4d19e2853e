#pragma once

#include <memory>
#include <string>

class EventPropagator;
class ReferenceValue;

namespace Weapons {

// The models of the game's weapons, held upright in the hand (their length along the hand's +y),
// and the spark a melee hit leaves. Each model carries its WeaponGraphics and, on its blade, a
// trigger collider whose ColliderTriggerFasade relays every contact to the weapon-hit asset the
// attack controller hears.
namespace WeaponModels {

// The weapons that have a model, by item id.
inline constexpr const char* Ids[] = {"sword", "daggers", "hammer", "axe", "scythe"};
inline constexpr const char* HitEffectPath = "Effects/WeaponHit";

// "Weapons/<id>/Model".
std::string ModelPath(const std::string& id);
// Registers the models under their paths and the hit spark under HitEffectPath. `weaponGraphics`,
// when given, is filled with a model's WeaponGraphics while it is in a hand.
void Register(const std::shared_ptr<EventPropagator>& weaponHit,
              const std::shared_ptr<ReferenceValue>& weaponGraphics);

} // namespace WeaponModels
} // namespace Weapons
