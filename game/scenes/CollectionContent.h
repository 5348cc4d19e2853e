#pragma once

class ContentTypes;
class DataAssetsManager;

namespace Engine {
class GameObject;
}

namespace Game {

struct MatchAssets;

// The gem collection in the main scene: its service, counting the gems of each match at the
// match's end signal, and the recipes service with the pools of data/Content/CollectionRecipes,
// whose rewards name the reward kinds the economy registered. After the economy, before the
// registry's initialisation.
void AddCollection(Engine::GameObject* managers, const DataAssetsManager& registry, const ContentTypes& types,
                   const MatchAssets& match);

} // namespace Game
