/*
 * Awards points for opening particular chests: between Initialize and Dispose the bus delivers
 * chest events to OnChestOpened, which looks the chest up in chestsToOpen and calls AddScore on a
 * match.
 */
#include "services/rankings/ChestOpenedRequirement.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "services/translations/TranslationsManager.h"

#include <algorithm>

namespace Rankings {

using Bus = UEM::UniversalEventsMagistral;

void ChestOpenedRequirement::Initialize(IRanking* toScore) {
    ScoringRequirement::Initialize(toScore);
    Bus::Instance().RegisterForEvent<Events::ChestOpenedEvent>(
        UEM::EventCallback::Bind(this, &ChestOpenedRequirement::OnChestOpened), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

void ChestOpenedRequirement::Dispose() {
    ScoringRequirement::Dispose();
    // Must name the same object and method as the registration in Initialize.
    Bus::Instance().UnregisterForEvent<Events::ChestOpenedEvent>(
        UEM::EventCallback::Bind(this, &ChestOpenedRequirement::OnChestOpened));
}

std::string ChestOpenedRequirement::GetToastString() const {
    return Common::Managers::TranslationsManager::Translate("chest.open.requirement",
                                                            "OPEN THIS CHEST TO EARN POINTS!");
}

void ChestOpenedRequirement::OnChestOpened(const UEM::EventContext& context) {
    auto opened = context.Translate<Events::ChestOpenedEvent>();
    // Chests are matched by pointer, so an equal but separate chest object does not count. A chest
    // listed twice still scores once per opening, and an empty list scores nothing.
    if (opened && opened->OpenedChest &&
        std::find(chestsToOpen.begin(), chestsToOpen.end(), opened->OpenedChest) != chestsToOpen.end()) {
        AddScore(ScoreValue());
    }
}

} // namespace Rankings
