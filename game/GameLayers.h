#pragma once

namespace Game {

// The physics layers the game names: walls and ground ("Environment", which the movement's ground
// and wall checks read) and the player.
inline constexpr int EnvironmentLayer = 8;
inline constexpr int PlayerLayer = 9;

// Gives the layers their names in the current runtime.
void NameLayers();

} // namespace Game
