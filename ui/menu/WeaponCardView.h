#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace MainMenu {

// The view template of a weapon card (a WeaponCard at its root, WeaponCardSize canvas units).
inline constexpr const char* WeaponCardTemplatePath = "Weapons/WeaponCard";
inline constexpr Engine::Vector2 WeaponCardSize{220, 470};

// A weapon card: the frame and body in the rarity's colour, the name with a rarity-tinted
// shadow, the level, the picture, the strength and speed bars with their gains, the description,
// and at the bottom the shard progress, the upgrade button and the lock of a locked weapon. The
// whole card is a button (its toast of a locked weapon).
Engine::GameObject* BuildWeaponCardView(Engine::GameObject* parent);

} // namespace MainMenu
