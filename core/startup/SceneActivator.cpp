/*
 * Starts a routine on waking that checks the object's own scene until it has loaded, since only a
 * loaded scene can be made active.
 */
#include "core/startup/SceneActivator.h"

#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"

namespace Utils {

void SceneActivator::Awake() {
    StartRoutine(ActivateWhenLoaded());
}

Engine::Routine SceneActivator::ActivateWhenLoaded() {
    co_await Engine::WaitUntil([this] { return gameObject()->scene()->isLoaded(); });
    Engine::SceneManager::SetActiveScene(gameObject()->scene());
    // Removes this component only; its object stays.
    Engine::Destroy(this);
}

} // namespace Utils
