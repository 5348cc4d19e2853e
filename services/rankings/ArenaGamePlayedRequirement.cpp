/*
 * Turns finished matches on one arena into points: Initialize subscribes OnGameEnded to the event
 * bus, OnGameEnded compares the arena index and calls AddScore, and Dispose ends the subscription.
 * The bus is bound to this object, so Dispose has to run before the object goes away.
 */
#include "services/rankings/ArenaGamePlayedRequirement.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "services/rankings/ArenaNames.h"
#include "services/translations/TranslationsManager.h"

namespace Rankings {

using Bus = UEM::UniversalEventsMagistral;

void ArenaGamePlayedRequirement::Initialize(IRanking* toScore) {
    ScoringRequirement::Initialize(toScore);
    Bus::Instance().RegisterForEvent<Events::GameEndedEvent>(
        UEM::EventCallback::Bind(this, &ArenaGamePlayedRequirement::OnGameEnded), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

void ArenaGamePlayedRequirement::Dispose() {
    ScoringRequirement::Dispose();
    // Binds the same object and method as Initialize did; the two must stay alike for the bus to
    // find the registration.
    Bus::Instance().UnregisterForEvent<Events::GameEndedEvent>(
        UEM::EventCallback::Bind(this, &ArenaGamePlayedRequirement::OnGameEnded));
}

std::string ArenaGamePlayedRequirement::GetAdditionalInfo() const {
    return ArenaNameAt(arenaIndex);
}

std::string ArenaGamePlayedRequirement::GetToastString() const {
    return Common::Managers::TranslationsManager::Translate("arena.played.requirement",
                                                            "PLAY ON THIS ARENA TO EARN POINTS!");
}

void ArenaGamePlayedRequirement::OnGameEnded(const UEM::EventContext& context) {
    auto ended = context.Translate<Events::GameEndedEvent>();
    // An event that does not translate scores nothing. Win, loss and tie are not told apart.
    if (ended && ended->arenaPlayedIndex == arenaIndex) {
        AddScore(ScoreValue());
    }
}

} // namespace Rankings
