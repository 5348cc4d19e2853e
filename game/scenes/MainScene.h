#pragma once

#include "engine/scenes/Scene.h"
#include "game/GameContent.h"

namespace Game {

inline constexpr const char* MainSceneName = "Main";
// The game's identifier at the servers and the key of its built-in runtime data.
inline constexpr const char* GameName = "crystalarena";
inline constexpr int MainSceneBuildIndex = 1;

// The main scene: the culture setter, the routine provider and the managers container with every
// service of the game below it, in the order their dependencies need. A start straight into a
// match opens the main menu at once and adds the match's start (DirectMatch).
void BuildMainScene(Engine::Scene& scene, const StartOptions& start = {});

} // namespace Game
