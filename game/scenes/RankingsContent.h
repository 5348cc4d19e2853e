#pragma once

class DataAssetsManager;

namespace Engine {
class GameObject;
}

namespace Game {

// The rankings service below the managers, with the rankings, requirement sets, reward bundles and
// pictures of "Content/Rankings" (chests, gem types and reward kinds named from the registry).
void AddRankings(Engine::GameObject* managers, const DataAssetsManager& registry);

} // namespace Game
