/*
 * Describes the four arenas as plain data: colours, light, fog, obstacles, crystal positions and
 * player starts. One function per arena fills a default ArenaLayout, so whatever it leaves out,
 * such as the floor's half size of 20, keeps the struct's default. The results are gathered once
 * in a static list, which lookups by build index walk. Callers get references and pointers into
 * that list, which stay valid until the program exits.
 */
#include "game/scenes/arena/ArenaLayouts.h"

namespace Game {

namespace {

using Engine::Color;
using Engine::Vector3;
using Shape = ArenaLayout::Shape;

ArenaLayout::Obstacle Block(Vector3 position, Vector3 size, float yaw = 0, bool accent = false) {
    return {Shape::Block, position, size, yaw, accent};
}

// The diameter goes into both x and z, though the scene builder reads only x and y of a pillar.
// Yaw stays 0 because an upright round shape looks the same however it is turned.
ArenaLayout::Obstacle Pillar(Vector3 position, float diameter, float height, bool accent = false) {
    return {Shape::Pillar, position, {diameter, height, diameter}, 0, accent};
}

// Both players face each other across the floor's middle.
std::array<ArenaLayout::PlayerSpawn, 2> FacingSpawns(float distance) {
    // Yaw 0 looks along +z, so the start at negative z already looks at the middle and the
    // opposite one is turned by 180. The first entry is the local player's. A distance of 11 puts
    // them 22 apart, each 9 from the wall behind on a floor of half size 20.
    return {{{{0, 0, -distance}, 0}, {{0, 0, distance}, 180}}};
}

ArenaLayout Meadow() {
    ArenaLayout layout;
    layout.sceneName = "Meadow";
    // Must differ from the other layouts' indices: FindArenaLayout returns the first match, so a
    // second layout with the same index would never be found.
    layout.buildIndex = 2;
    layout.floorColor = Color(0.42f, 0.62f, 0.32f);
    layout.wallColor = Color(0.55f, 0.42f, 0.30f);
    layout.obstacleColor = Color(0.62f, 0.60f, 0.56f);
    layout.accentColor = Color(0.74f, 0.53f, 0.30f);
    layout.skyColor = Color(0.50f, 0.72f, 0.95f);
    layout.ambientLight = Color(0.42f, 0.45f, 0.50f);
    layout.sunColor = Color(1.0f, 0.97f, 0.90f);
    layout.sunElevation = 55;
    layout.sunHeading = 35;
    // Positions mirror through the centre, (x, z) against (-x, -z), so both players meet the same
    // arrangement from their own side; only the small accent blocks' yaws differ.
    layout.obstacles = {
        Block({-9, 0, -3}, {6, 1.2f, 4}),
        Block({9, 0, 3}, {6, 1.2f, 4}),
        Block({0, 0, 0}, {4, 1.8f, 4}),
        Pillar({-13, 0, 11}, 1.4f, 5),
        Pillar({13, 0, 11}, 1.4f, 5),
        Pillar({-13, 0, -11}, 1.4f, 5),
        Pillar({13, 0, -11}, 1.4f, 5),
        Block({5, 0, -8}, {1.5f, 1.5f, 1.5f}, 20, true),
        Block({-5, 0, 8}, {1.5f, 1.5f, 1.5f}, -15, true),
    };
    // A point above an obstacle needs that obstacle's height as its y. The last two lie on the 1.2
    // high blocks at (-9, -3) and (9, 3), so resizing or moving those blocks means moving these
    // points too.
    layout.crystalSpawnPoints = {{-16, 0, -5}, {-16, 0, 5}, {16, 0, -5}, {16, 0, 5},
                                 {-6, 0, -13}, {6, 0, 13},  {-3, 0, 5},  {3, 0, -5},
                                 {-9, 0, 12},  {9, 0, -12}, {-9, 1.2f, -3}, {9, 1.2f, 3}};
    layout.playerSpawnPoints = FacingSpawns(11);
    return layout;
}

ArenaLayout Desert() {
    ArenaLayout layout;
    layout.sceneName = "Desert";
    layout.buildIndex = 3;
    layout.floorColor = Color(0.86f, 0.74f, 0.50f);
    layout.wallColor = Color(0.78f, 0.55f, 0.35f);
    layout.obstacleColor = Color(0.80f, 0.60f, 0.40f);
    layout.accentColor = Color(0.95f, 0.84f, 0.50f);
    layout.accentGlow = Color(0.20f, 0.15f, 0.05f);
    layout.skyColor = Color(0.95f, 0.82f, 0.60f);
    layout.ambientLight = Color(0.50f, 0.45f, 0.38f);
    layout.sunColor = Color(1.0f, 0.90f, 0.75f);
    layout.sunIntensity = 1.15f;
    layout.sunElevation = 65;
    layout.sunHeading = -20;
    // The struct defaults to no fog and a density of 0, so a foggy arena sets the flag, the colour
    // and the density together.
    layout.fog = true;
    layout.fogColor = Color(0.95f, 0.85f, 0.70f);
    layout.fogDensity = 0.012f;
    layout.obstacles = {
        Block({-8, 0, -6}, {5, 2, 5}, 15),
        Block({8, 0, 6}, {5, 2, 5}, -15),
        Block({0, 0, 0}, {10, 0.8f, 3}),
        Block({-6, 0, 10}, {3, 1, 3}),
        Block({6, 0, -10}, {3, 1, 3}),
        Pillar({-14, 0, 14}, 1, 6, true),
        Pillar({14, 0, -14}, 1, 6, true),
        Pillar({-14, 0, -14}, 1, 6, true),
        Pillar({14, 0, 14}, 1, 6, true),
    };
    layout.crystalSpawnPoints = {{-16, 0, 0}, {16, 0, 0},   {0, 0, -8},  {0, 0, 8},
                                 {-11, 0, 2}, {11, 0, -2},  {-3, 0, -13}, {3, 0, 13},
                                 {-11, 0, -12}, {11, 0, 12}, {0, 0.8f, 0}, {-8, 2, -6}};
    layout.playerSpawnPoints = FacingSpawns(11);
    return layout;
}

ArenaLayout Glacier() {
    ArenaLayout layout;
    layout.sceneName = "Glacier";
    layout.buildIndex = 4;
    layout.floorColor = Color(0.85f, 0.92f, 0.98f);
    layout.wallColor = Color(0.60f, 0.75f, 0.90f);
    layout.obstacleColor = Color(0.70f, 0.85f, 0.95f);
    layout.accentColor = Color(0.55f, 0.85f, 1.0f);
    layout.accentGlow = Color(0.10f, 0.25f, 0.35f);
    layout.skyColor = Color(0.75f, 0.85f, 0.95f);
    layout.ambientLight = Color(0.55f, 0.60f, 0.70f);
    layout.sunColor = Color(0.85f, 0.92f, 1.0f);
    layout.sunIntensity = 0.9f;
    layout.sunElevation = 30;
    layout.sunHeading = 120;
    layout.fog = true;
    layout.fogColor = Color(0.82f, 0.88f, 0.95f);
    layout.fogDensity = 0.022f;
    layout.obstacles = {
        Block({-10, 0, 0}, {3, 3, 8}),
        Block({10, 0, 0}, {3, 3, 8}),
        Block({0, 0, -7}, {6, 1, 2}),
        Block({0, 0, 7}, {6, 1, 2}),
        Pillar({-6, 0, -13}, 1.6f, 4, true),
        Pillar({6, 0, 13}, 1.6f, 4, true),
        Pillar({-15, 0, 15}, 1.6f, 4, true),
        Pillar({15, 0, -15}, 1.6f, 4, true),
    };
    layout.crystalSpawnPoints = {{-15, 0, -8}, {-15, 0, 8}, {15, 0, -8}, {15, 0, 8},
                                 {-5, 0, 0},   {5, 0, 0},   {-4, 0, -11}, {4, 0, 11},
                                 {-10, 3, 0},  {10, 3, 0},  {-5, 0, -17}, {5, 0, 17}};
    layout.playerSpawnPoints = FacingSpawns(11);
    return layout;
}

ArenaLayout Volcano() {
    ArenaLayout layout;
    layout.sceneName = "Volcano";
    layout.buildIndex = 5;
    layout.floorColor = Color(0.22f, 0.18f, 0.17f);
    layout.wallColor = Color(0.30f, 0.20f, 0.18f);
    layout.obstacleColor = Color(0.28f, 0.24f, 0.22f);
    layout.accentColor = Color(1.0f, 0.35f, 0.10f);
    layout.accentGlow = Color(0.90f, 0.30f, 0.05f);
    layout.skyColor = Color(0.25f, 0.10f, 0.08f);
    layout.ambientLight = Color(0.45f, 0.30f, 0.26f);
    layout.sunColor = Color(1.0f, 0.60f, 0.40f);
    layout.sunIntensity = 0.8f;
    layout.sunElevation = 40;
    layout.sunHeading = -60;
    layout.fog = true;
    layout.fogColor = Color(0.35f, 0.12f, 0.08f);
    layout.fogDensity = 0.022f;
    // Turned by 45 degrees, a 4 by 4 block reaches about 2.8 from its centre along x and z instead
    // of 2; leave room for that when placing points nearby.
    layout.obstacles = {
        Block({-7, 0, -7}, {4, 2, 4}, 45),
        Block({7, 0, 7}, {4, 2, 4}, 45),
        Block({7, 0, -7}, {3, 1.2f, 3}),
        Block({-7, 0, 7}, {3, 1.2f, 3}),
        Block({0, 0, 0}, {5, 0.3f, 5}, 0, true),
        Pillar({-15, 0, 0}, 2, 5),
        Pillar({15, 0, 0}, 2, 5),
    };
    layout.crystalSpawnPoints = {{-12, 0, -12}, {12, 0, 12}, {-12, 0, 12}, {12, 0, -12},
                                 {-4, 0, -10},  {4, 0, 10},  {-10, 0, 0},  {10, 0, 0},
                                 {-7, 2, -7},   {7, 2, 7},   {-4, 0, -15}, {4, 0, 15}};
    layout.playerSpawnPoints = FacingSpawns(11);
    return layout;
}

} // namespace

// The list is built on the first call and later calls return the same one. Scene registration
// keeps references to its elements, so it must stay static and unchanged.
const std::vector<ArenaLayout>& ArenaLayouts() {
    static const std::vector<ArenaLayout> layouts = {Meadow(), Desert(), Glacier(), Volcano()};
    return layouts;
}

// Walks the list in order: index 4 passes Meadow (2) and Desert (3) and returns Glacier, while 0
// or 6 matches nothing and gives null. The pointer belongs to the static list and must not be
// deleted.
const ArenaLayout* FindArenaLayout(int buildIndex) {
    for (const ArenaLayout& layout : ArenaLayouts()) {
        if (layout.buildIndex == buildIndex) {
            return &layout;
        }
    }
    return nullptr;
}

} // namespace Game
