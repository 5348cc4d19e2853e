#pragma once

#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"

#include <memory>

namespace Gameplay::Audio {
class MusicObject;
}
namespace Gameplay::Game {
class GameConfig;
}

namespace Crystals {

class CrystalType;

// The data asset describing one crystal template's behaviour: its crystal type, what it breaks
// into and where its explosion shows. Its hit points come from the arena being played.
class CrystalConfig : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    std::shared_ptr<Gameplay::Game::GameConfig> gameConfig;
    std::shared_ptr<Crystals::CrystalType> _CrystalType;
    // The broken crystal spawned at death; it carries a DestroyedCrystal.
    std::shared_ptr<Engine::Prefab> _GemTemplate;
    // Added to the crystal's position for the explosion.
    Engine::Vector3 _ExplosionSpawnOffset;
    std::shared_ptr<Engine::Prefab> _Explosion;
    // Music of the breaking; nothing plays it.
    std::shared_ptr<Gameplay::Audio::MusicObject> _DestroyMusic;

    const std::shared_ptr<Crystals::CrystalType>& CrystalType() const { return _CrystalType; }
    const std::shared_ptr<Engine::Prefab>& GemTemplate() const { return _GemTemplate; }
    const Engine::Vector3& ExplosionSpawnOffset() const { return _ExplosionSpawnOffset; }
    const std::shared_ptr<Engine::Prefab>& Explosion() const { return _Explosion; }
    const std::shared_ptr<Gameplay::Audio::MusicObject>& DestroyMusic() const { return _DestroyMusic; }
    // The selected arena's hit points for this crystal type, read afresh on every call; 0 when no
    // arena is selected (or it does not list the type, which it logs).
    float MaxHP() const;
};

} // namespace Crystals
