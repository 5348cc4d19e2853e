#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace Game {

// What an arena scene is made of, as data: its square floor, the walls around it, the obstacles
// on it, where crystals spawn, where the two players start, and the light and colours that tell
// the arenas apart. One layout per arena scene, each with the build index its arena data names.
struct ArenaLayout {
    enum class Shape { Block, Pillar };
    // An obstacle on the floor: a block of `size` turned `yaw` degrees, or an upright pillar
    // (size.x its diameter, size.y its height); `position` is the middle of its base.
    struct Obstacle {
        Shape shape = Shape::Block;
        Engine::Vector3 position;
        Engine::Vector3 size{1, 1, 1};
        float yaw = 0;
        // Drawn in the accent colour instead of the obstacle colour.
        bool accent = false;
    };
    // Where a player starts: the feet, and the heading in degrees (0 looks along +z).
    struct PlayerSpawn {
        Engine::Vector3 position;
        float yaw = 0;
    };

    std::string sceneName;
    int buildIndex = 0;
    // The floor runs from -halfSize to +halfSize on x and z; the walls stand around it.
    float halfSize = 20;
    float wallHeight = 4;

    Engine::Color floorColor;
    Engine::Color wallColor;
    Engine::Color obstacleColor;
    Engine::Color accentColor;
    // Light of their own on the accent obstacles (black for none).
    Engine::Color accentGlow = Engine::Color::black();

    Engine::Color skyColor;
    Engine::Color ambientLight;
    Engine::Color sunColor;
    float sunIntensity = 1;
    // Where the sunlight comes from: degrees of elevation and of heading.
    float sunElevation = 50;
    float sunHeading = 30;
    bool fog = false;
    Engine::Color fogColor;
    float fogDensity = 0;

    std::vector<Obstacle> obstacles;
    // Feet positions of the crystals.
    std::vector<Engine::Vector3> crystalSpawnPoints;
    // The local player's start first, then the opponent's.
    std::array<PlayerSpawn, 2> playerSpawnPoints;
};

// The four arena layouts, at build indices 2 to 5.
const std::vector<ArenaLayout>& ArenaLayouts();
// The layout of that build index; null when no arena scene has it.
const ArenaLayout* FindArenaLayout(int buildIndex);

} // namespace Game
