#pragma once

#include <memory>

class ReferenceValue;
namespace Engine {
class GameObject;
}

namespace Game {

struct MatchAssets;

// Arms the player character built by BuildPlayerCharacter, before it becomes active: the current
// weapon's model in the figure's hand, the swing on the attack control (its two clips added to the
// character's animator, the blade's contacts turned into crystal hits), and the gem catching (a
// trigger sphere around the figure, the collector adding to the player's score, and the player's
// object published for the gems' flight).
void ArmPlayerCharacter(Engine::GameObject& player, const MatchAssets& assets,
                        const std::shared_ptr<ReferenceValue>& currentWeapon);

} // namespace Game
