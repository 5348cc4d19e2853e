#include "game/scenes/RankingsContent.h"

#include "core/events/values/IntValue.h"
#include "game/scenes/AddManager.h"
#include "services/rankings/RankingsCatalogue.h"
#include "services/rankings/RankingsManager.h"

namespace Game {

void AddRankings(Engine::GameObject* managers, std::shared_ptr<IntValue> trophies) {
    auto* rankings = AddManager<Rankings::RankingsManager>(managers);
    Rankings::RankingsCatalogue::Load().ApplyTo(*rankings);
    rankings->Trophies = std::move(trophies);
}

} // namespace Game
