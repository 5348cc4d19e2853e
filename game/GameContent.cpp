/*
 * Fills the engine's registries before any scene runs: scenes by name and build index, then
 * layers, view templates, attack templates and the services that screens call.
 */
#include "game/GameContent.h"

#include "engine/scenes/SceneManager.h"
#include "game/GameLayers.h"
#include "game/GameScreenServices.h"
#include "game/StatsPayloadNames.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/ViewTemplates.h"
#include "game/scenes/arena/ArenaScene.h"
#include "gameplay/weapons/SpecialAttackTemplates.h"

namespace Game {

void RegisterGameContent(const StartOptions& start) {
    Engine::SceneManager::RegisterScene(BootSceneName, BootSceneBuildIndex, BuildBootScene);
    // The builder runs after this call may have returned, so it captures a copy of the options,
    // not the reference.
    Engine::SceneManager::RegisterScene(MainSceneName, MainSceneBuildIndex,
                                        [start](Engine::Scene& scene) { BuildMainScene(scene, start); });
    RegisterArenaScenes();
    NameLayers();
    RegisterViewTemplates();
    // Before the main scene, whose weapon skills load them.
    Weapons::SpecialAttackTemplates::Register();
    GameScreenServices::Install();
    StatsPayloadNames::Install();
}

} // namespace Game
