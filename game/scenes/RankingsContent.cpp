#include "game/scenes/RankingsContent.h"

#include "game/scenes/AddManager.h"
#include "services/rankings/RankingsCatalogue.h"
#include "services/rankings/RankingsManager.h"

namespace Game {

void AddRankings(Engine::GameObject* managers) {
    auto* rankings = AddManager<Rankings::RankingsManager>(managers);
    Rankings::RankingsCatalogue::Load().ApplyTo(*rankings);
}

} // namespace Game
