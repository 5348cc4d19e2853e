#pragma once

#include <string>

namespace Engine {
class Scene;
}

namespace Bench {

// The scene the drawing benchmark draws by default, made to look like a match: a textured ground
// in fog, walls and obstacles, 36 faceted crystals in four colours, 20 spinning glassy gems, a
// looping particle burst, a runner with a trail, a health sign on a world canvas and a score
// panel on a canvas in front of the camera. Registered under this name.
inline const std::string DrawBenchArenaName = "DrawBenchArena";
void BuildDrawBenchArena(Engine::Scene& scene);

} // namespace Bench
