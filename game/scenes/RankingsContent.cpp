/*
 * Sets up the rankings service from its catalogue and an inbox with a parser for ranking results,
 * resolving the catalogue's asset names through the registry, which must be filled beforehand.
 */
#include "game/scenes/RankingsContent.h"

#include "core/events/registry/DataAssetsManager.h"
#include "game/scenes/AddManager.h"
#include "game/RankingsTabPlace.h"
#include "game/scenes/RegisteredAsset.h"
#include "services/inbox/InboxManager.h"
#include "services/inbox/RankingMessageParser.h"
#include "services/rankings/RankingsCatalogue.h"
#include "services/rankings/RankingsManager.h"

namespace Game {

void AddRankings(Engine::GameObject* managers, const DataAssetsManager& registry) {
    auto* rankings = AddManager<Rankings::RankingsManager>(managers);
    // The lookup borrows the registry by reference and asks for the base asset type, so one
    // function serves every kind of asset the catalogue names.
    Rankings::RankingsCatalogue::Load([&registry](const std::string& name) {
        return RegisteredAsset<Engine::Asset>(registry, name);
    }).ApplyTo(*rankings);

    auto* inbox = AddManager<Inbox::InboxManager>(managers);
    auto results = std::make_shared<Inbox::RankingMessageParser>("RankingMessageParser");
    results->requiredMessagePrefix = RankingResultPrefix;
    results->place = std::make_shared<RankingsTabPlace>();
    inbox->messageParsers = {results};
}

} // namespace Game
