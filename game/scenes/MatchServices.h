#pragma once

class DataAssetsManager;
class MultiplayerManager;

namespace Engine {
class GameObject;
}
namespace Multi {
class NoMultiPlaceholder;
class PUNWrapper;
}

namespace Game {

struct MatchAssets;

// The two transports of a match, the bot and the room service, and the coordinator between them
// and the game.
struct MatchTransports {
    Multi::NoMultiPlaceholder* bot = nullptr;
    Multi::PUNWrapper* rooms = nullptr;
    MultiplayerManager* coordinator = nullptr;
};

// The match's services in the main scene: the match coordinator below the managers container, the
// bot transport and the room-service transport on objects of their own, wired to the match's
// assets and to the current weapon and the weapon item type that the registry already holds.
MatchTransports AddMatchServices(Engine::GameObject* managers, const DataAssetsManager& registry, const MatchAssets& assets);

} // namespace Game
