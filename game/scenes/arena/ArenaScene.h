#pragma once

#include <cstdint>
#include <optional>

struct ArenaSceneSpawnPoints;

namespace Engine {
class Scene;
}

namespace Game {

struct ArenaLayout;

// Tags of the arena's marker objects, by which the systems placed later find them.
inline constexpr const char* CrystalSpawnPointTag = "CrystalSpawnPoint";
inline constexpr const char* PlayerSpawnPointTag = "PlayerSpawnPoint";

// Builds an arena scene from its layout: the sun and the scene's look, the floor, walls and
// obstacles on the "Environment" layer, the crystal spawn points (objects tagged
// "CrystalSpawnPoint" under "CrystalSpawnPoints"), both players' spawn points (tagged
// "PlayerSpawnPoint", the local one carrying the PlayerSpawner), the match timer, the local player
// with the camera rig, and the gameplay canvas with the controls. The match's shared assets come
// from the data-asset registry of the main scene; a scene loaded without one (the drawing
// benchmark) makes a set of its own.
void BuildArenaScene(Engine::Scene& scene, const ArenaLayout& layout);

// Registers every arena layout's scene under its name and build index.
void RegisterArenaScenes();

// The spawn points the arena scene of that build index offers; none when no arena scene has it.
std::optional<ArenaSceneSpawnPoints> ArenaSceneSpawnPointsOf(int32_t buildIndex);

} // namespace Game
