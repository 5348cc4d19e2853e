#pragma once

#include "engine/object/Component.h"

#include <memory>
#include <vector>

class CrystalTypeChance;
namespace Crystals {
class CrystalTemplate;
class CrystalType;
} // namespace Crystals
namespace Gameplay::Game {
class GameConfig;
}

// A crystal's place in an arena scene: when the scene builds it, it draws a crystal type from the
// selected arena's chances, puts a copy of the matching template in its place (under its own
// parent) and removes itself.
class CrystalSpawner : public Engine::Component {
public:
    std::shared_ptr<Gameplay::Game::GameConfig> GameConfig;
    // Must cover every crystal type the arenas it stands in can draw.
    std::vector<std::shared_ptr<Crystals::CrystalTemplate>> Crystals;

    // One uniform draw v in [0, 1] walked down the chances as stored: the first entry whose chance
    // is not exceeded by what is left of v, the last one when the list runs out. Null for an empty
    // list.
    static std::shared_ptr<Crystals::CrystalType>
    FindTypeToSpawn(const std::vector<CrystalTypeChance>& chances);
    static std::shared_ptr<Crystals::CrystalType>
    FindTypeToSpawn(const std::vector<CrystalTypeChance>& chances, float v);
    // The first template whose config has that very type, or null.
    std::shared_ptr<Crystals::CrystalTemplate> GetCrystalToSpawn(const Crystals::CrystalType* type) const;
    // Places one crystal of a drawn type; a type without a template is logged and places nothing.
    // Answers the crystal's object, or null.
    Engine::GameObject* Spawn();

protected:
    void Awake() override;
};
