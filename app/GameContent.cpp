/*
 * Registers the boot and main scenes, each with its name, build index and builder function, and
 * then the view templates.
 */
#include "app/GameContent.h"

#include "app/scenes/BootScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/ViewTemplates.h"
#include "engine/scenes/SceneManager.h"

namespace App {

void RegisterGameContent() {
    Engine::SceneManager::RegisterScene(BootSceneName, BootSceneBuildIndex, BuildBootScene);
    Engine::SceneManager::RegisterScene(MainSceneName, MainSceneBuildIndex, BuildMainScene);
    RegisterViewTemplates();
}

} // namespace App
