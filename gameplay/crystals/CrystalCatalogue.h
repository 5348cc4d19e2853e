#pragma once

#include "utilities/json/Json.h"

#include <memory>
#include <vector>

class ContentTypes;
class FloatValue;
class ReferenceValue;
class Vector2Value;
namespace Crystals {
class CrystalConfig;
class CrystalTemplate;
} // namespace Crystals
namespace Engine {
class Prefab;
}
namespace Gameplay::Game {
class GameConfig;
}

namespace Crystals {

// The crystals of the game, one kind for each crystal type, read from the content file
// "Content/Crystals": a list of {"CrystalType", "sides", "radius", "height", "tipHeight" (the
// prism's shape), "_ExplosionSpawnOffset" [x, y, z], "crackLevels" (the shares of health below
// which each crack shows), "debrisPieces"}. Each kind has its config and four templates built
// in code in its colour's material: the crystal (a faceted prism with two small ones at its foot,
// a box collider and its cracks), the debris it breaks into (shards thrown by physics and gone
// after a few seconds), the explosion (a burst of sparks) and the gem it drops.
class CrystalCatalogue {
public:
    static constexpr const char* Path = "Content/Crystals";
    // Seconds the debris of a broken crystal stays.
    static constexpr float DebrisLifetime = 4;

    // What every dropped gem flies with: the player's reference, the wait before the flight and
    // the pursuit after which the gem is placed on the player.
    struct GemFlight {
        std::shared_ptr<ReferenceValue> player;
        std::shared_ptr<Vector2Value> flyAfterTime;
        std::shared_ptr<FloatValue> autoScoreTime;
    };
    struct Kind {
        std::shared_ptr<CrystalConfig> config;
        std::shared_ptr<CrystalTemplate> crystal;
        std::shared_ptr<Engine::Prefab> debris;
        std::shared_ptr<Engine::Prefab> explosion;
        std::shared_ptr<Engine::Prefab> gem;
    };

    std::vector<Kind> kinds;

    static CrystalCatalogue Load(const ContentTypes& types,
                                 const std::shared_ptr<Gameplay::Game::GameConfig>& game,
                                 const GemFlight& flight, int debrisLayer);
    // An entry naming an unknown crystal type, one an earlier entry has, or a shape that cannot be
    // built is refused with an error; a crystal type left without a kind is an error too (arenas
    // could not place it).
    static CrystalCatalogue Read(const Common::Utils::Json& file, const ContentTypes& types,
                                 const std::shared_ptr<Gameplay::Game::GameConfig>& game,
                                 const GemFlight& flight, int debrisLayer);

    // The crystal templates, for the spawners.
    std::vector<std::shared_ptr<CrystalTemplate>> Templates() const;
};

} // namespace Crystals
