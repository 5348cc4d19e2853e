#pragma once

namespace Game {

// The physics layers the game names: walls and ground ("Environment", which the movement's ground
// and wall checks read), the player, and the shards of broken crystals ("Debris"), which tumble on
// the ground without pushing the player.
inline constexpr int EnvironmentLayer = 8;
inline constexpr int PlayerLayer = 9;
inline constexpr int DebrisLayer = 10;

// Gives the layers their names in the current runtime and keeps the debris off the player.
void NameLayers();

} // namespace Game
