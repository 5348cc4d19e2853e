#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Common::Behaviours {

// Spawns pooled copies of templates registered under integer keys (enumeration values), the
// templates given directly or loaded by file name from `templatesDirectory`.
class SceneObjectsSpawner : public Engine::Component {
public:
    std::string templatesDirectory;

    std::map<int32_t, std::shared_ptr<Engine::Prefab>> enumValuesToTemplates;

    // Call after changing the settings: drops the trailing "/" of templatesDirectory.
    void OnValidate();
    // A key already registered is std::invalid_argument and the first registration stays.
    void RegisterTemplate(int32_t enumValue, std::shared_ptr<Engine::Prefab> prefab);
    void RegisterTemplate(int32_t enumValue, const std::string& filename);
    // The template at templatesDirectory/filename; std::runtime_error when there is none.
    std::shared_ptr<Engine::Prefab> TryToLoadTemplate(const std::string& filename) const;
    // The registered template, or nullptr with an error logged.
    std::shared_ptr<Engine::Prefab> GetTemplate(int32_t enumValue) const;
    // A pooled copy of the registered template; nullptr for an unregistered key.
    Engine::GameObject* Spawn(int32_t enumValue, const Engine::Vector3& position,
                              const Engine::Quaternion& rotation);
};

} // namespace Common::Behaviours
