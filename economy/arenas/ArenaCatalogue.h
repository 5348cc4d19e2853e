#pragma once

#include "economy/arenas/ArenaUnlockManager.h"
#include "utilities/json/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ArenaConfig;
class ContentTypes;

// What the scene of an arena offers a match, as the code that builds the scene declares it.
struct ArenaSceneSpawnPoints {
    int32_t crystalSpawnPoints = 0;
    int32_t playerSpawnPoints = 0;
};

// The arenas of the game, read from the content file "Content/Arenas": a list of arenas whose
// order gives the arena indices, each with its name, picture, recommended weapon, scene build
// index, crystal, gem and drop-count tables, clip overrides and the trophies that unlock it.
// An arena that cannot be played is refused here, with an error naming it, and left out of the
// list (the arenas after it move up one index on both sides alike): a table that is empty, holds
// a negative or non-finite chance or sums to 0, a crystal type without positive hit points, a type
// name that is not known, or a scene that is not an arena scene or lacks crystal or player spawn
// points.
class ArenaCatalogue {
public:
    static constexpr const char* Path = "Content/Arenas";

    // The spawn points of the arena scene with that build index; none when no arena scene has
    // that index.
    using SceneSpawnPoints = std::function<std::optional<ArenaSceneSpawnPoints>(int32_t buildIndex)>;

    // The accepted arenas in order: position i is arena index i.
    std::vector<std::shared_ptr<ArenaConfig>> arenas;
    // One rule per accepted arena that names its trophies.
    std::vector<ArenaUnlockManager::ArenaUnlockConfig> unlockRules;

    // The file from the built-in resources. Without `scenes` the arenas' scenes are not checked.
    static ArenaCatalogue Load(const ContentTypes& types, const SceneSpawnPoints& scenes);
    static ArenaCatalogue Read(const Common::Utils::Json& file, const ContentTypes& types,
                               const SceneSpawnPoints& scenes);
};
