/*
 * Awards points for gems of one kind: while subscribed between Initialize and Dispose,
 * OnGemCollected compares both types of the collected gem with the configured pair and calls
 * AddScore when they agree.
 */
#include "services/rankings/GemCollectedRequirement.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "gameplay/content/Gem.h"
#include "services/translations/TranslationsManager.h"

namespace Rankings {

using Bus = UEM::UniversalEventsMagistral;

void GemCollectedRequirement::Initialize(IRanking* toScore) {
    ScoringRequirement::Initialize(toScore);
    Bus::Instance().RegisterForEvent<Events::GemCollectedEvent>(
        UEM::EventCallback::Bind(this, &GemCollectedRequirement::OnGemCollected), Bus::EventLifeTime::All,
        Bus::ListenerLifeTime::Game);
}

void GemCollectedRequirement::Dispose() {
    ScoringRequirement::Dispose();
    // Has to bind the same pair of object and method as Initialize.
    Bus::Instance().UnregisterForEvent<Events::GemCollectedEvent>(
        UEM::EventCallback::Bind(this, &GemCollectedRequirement::OnGemCollected));
}

std::string GemCollectedRequirement::GetToastString() const {
    return Common::Managers::TranslationsManager::Translate("gem.collect.requirement",
                                                            "COLLECT THIS GEM TO EARN POINTS!");
}

void GemCollectedRequirement::OnGemCollected(const UEM::EventContext& context) {
    auto collected = context.Translate<Events::GemCollectedEvent>();
    // Both configured types must be set; without that test an unset type would equal a gem's unset
    // type and score. The types are compared by pointer, so they must be the same shared objects
    // the gem refers to.
    if (collected && collected->Gem && crystalType && gemType && collected->Gem->CrystalType == crystalType &&
        collected->Gem->GemType == gemType) {
        AddScore(ScoreValue());
    }
}

} // namespace Rankings
