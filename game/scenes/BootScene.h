#pragma once

#include "engine/scenes/Scene.h"

namespace Game {

inline constexpr const char* BootSceneName = "Boot";
inline constexpr int BootSceneBuildIndex = 0;

// The boot scene (build index 0): the title picture on a canvas of its own, drawn above the main
// scene's, and the loader that brings in the main scene and removes the boot scene afterwards.
void BuildBootScene(Engine::Scene& scene);

} // namespace Game
