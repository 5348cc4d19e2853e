#pragma once

#include "core/managers/SceneSingleton.h"
#include "engine/resources/Asset.h"
#include "utilities/spawning/SpawnerPool.h"

#include <map>
#include <memory>
#include <string>

namespace Common::Utils {

// Makes pools and keeps its own registry of them by name (apart from the spawner's).
class SpawnerBreeder : public SceneSingleton<SpawnerBreeder> {
public:
    using PoolMap = std::map<std::string, std::shared_ptr<SpawnerPool>>;

    // The pool of that name; a new one for the template when there is none.
    static std::shared_ptr<SpawnerPool> Create(const std::string& poolName,
                                               const std::shared_ptr<Engine::Prefab>& spawnObj);
    // The pool of that name, or nullptr.
    static std::shared_ptr<SpawnerPool> Get(const std::string& poolName);
    static void Remove(const std::string& poolName);
    static void RemoveAll();

    static PoolMap& SpawnPoolDict();
};

} // namespace Common::Utils
