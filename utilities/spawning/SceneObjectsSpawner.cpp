/*
 * Keeps a map from integer keys to prefabs and spawns from it through the pooled spawner.
 * Registering by file name loads the prefab first and then joins the direct path, so both obey the
 * same duplicate check. A key has to be registered before it can be spawned; registration failures
 * throw, while a failed lookup is only logged.
 */
#include "utilities/spawning/SceneObjectsSpawner.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "utilities/spawning/SpawningExtensions.h"

#include <stdexcept>

namespace Common::Behaviours {

void SceneObjectsSpawner::OnValidate() {
    // Strips each trailing slash, as TryToLoadTemplate adds its own: "Props//" becomes "Props".
    while (!templatesDirectory.empty() && templatesDirectory.back() == '/') {
        templatesDirectory.pop_back();
    }
}

void SceneObjectsSpawner::RegisterTemplate(int32_t enumValue, std::shared_ptr<Engine::Prefab> prefab) {
    // try_emplace leaves an existing entry untouched and reports false, which becomes the
    // exception.
    if (!enumValuesToTemplates.try_emplace(enumValue, std::move(prefab)).second) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    std::to_string(enumValue));
    }
}

void SceneObjectsSpawner::RegisterTemplate(int32_t enumValue, const std::string& filename) {
    RegisterTemplate(enumValue, TryToLoadTemplate(filename));
}

std::shared_ptr<Engine::Prefab> SceneObjectsSpawner::TryToLoadTemplate(const std::string& filename) const {
    std::string path = templatesDirectory + "/" + filename;
    auto prefab = Engine::Resources::Load<Engine::Prefab>(path);
    if (!prefab) {
        throw std::runtime_error("Could not load prefab, path: " + path);
    }
    return prefab;
}

std::shared_ptr<Engine::Prefab> SceneObjectsSpawner::GetTemplate(int32_t enumValue) const {
    auto it = enumValuesToTemplates.find(enumValue);
    if (it == enumValuesToTemplates.end()) {
        Engine::Log::Error("There's no prefab registered to enumValue " + std::to_string(enumValue) + "!");
        return nullptr;
    }
    return it->second;
}

Engine::GameObject* SceneObjectsSpawner::Spawn(int32_t enumValue, const Engine::Vector3& position,
                                               const Engine::Quaternion& rotation) {
    std::shared_ptr<Engine::Prefab> prefab = GetTemplate(enumValue);
    // A null template stops here, as CreateSpawn would throw on it.
    return prefab ? Utils::SpawningExtensions::Spawn(prefab, position, rotation) : nullptr;
}

} // namespace Common::Behaviours
