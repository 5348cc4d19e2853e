#pragma once

class DataAssetsManager;

namespace Engine {
class GameObject;
}

namespace Game {

// The prefix of the game server's ranking-result messages.
inline constexpr const char* RankingResultPrefix = "ranking.result";

// The rankings service below the managers, with the rankings, requirement sets, reward bundles and
// pictures of "Content/Rankings" (chests, gem types and reward kinds named from the registry), and
// the inbox, whose ranking results show on the rankings tab.
void AddRankings(Engine::GameObject* managers, const DataAssetsManager& registry);

} // namespace Game
