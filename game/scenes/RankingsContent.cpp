#include "game/scenes/RankingsContent.h"

#include "core/events/registry/DataAssetsManager.h"
#include "game/scenes/AddManager.h"
#include "game/scenes/RegisteredAsset.h"
#include "services/rankings/RankingsCatalogue.h"
#include "services/rankings/RankingsManager.h"

namespace Game {

void AddRankings(Engine::GameObject* managers, const DataAssetsManager& registry) {
    auto* rankings = AddManager<Rankings::RankingsManager>(managers);
    Rankings::RankingsCatalogue::Load([&registry](const std::string& name) {
        return RegisteredAsset<Engine::Asset>(registry, name);
    }).ApplyTo(*rankings);
}

} // namespace Game
