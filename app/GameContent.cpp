#include "app/GameContent.h"

#include "app/scenes/MainScene.h"
#include "engine/scenes/SceneManager.h"

namespace App {

void RegisterGameContent() {
    Engine::SceneManager::RegisterScene(MainSceneName, 0, BuildMainScene);
}

} // namespace App
