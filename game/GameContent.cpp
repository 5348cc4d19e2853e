#include "game/GameContent.h"

#include "engine/scenes/SceneManager.h"
#include "game/GameLayers.h"
#include "game/GameScreenServices.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/arena/ArenaScene.h"
#include "game/scenes/ViewTemplates.h"

namespace Game {

void RegisterGameContent() {
    Engine::SceneManager::RegisterScene(BootSceneName, BootSceneBuildIndex, BuildBootScene);
    Engine::SceneManager::RegisterScene(MainSceneName, MainSceneBuildIndex, BuildMainScene);
    RegisterArenaScenes();
    NameLayers();
    RegisterViewTemplates();
    GameScreenServices::Install();
}

} // namespace Game
