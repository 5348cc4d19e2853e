#pragma once

class DataAssetsManager;

namespace Engine {
class GameObject;
}
namespace Multi {
class NoMultiPlaceholder;
}

namespace Game {

struct MatchAssets;

// The match's services in the main scene: the match coordinator below the managers container and
// the bot transport on an object of its own, both wired to the match's assets and to the current
// weapon and the weapon item type that the registry already holds. Answers the bot.
Multi::NoMultiPlaceholder* AddMatchServices(Engine::GameObject* managers, const DataAssetsManager& registry, const MatchAssets& assets);

} // namespace Game
