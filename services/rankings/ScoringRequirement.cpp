/*
 * Connects one scoring rule to a ranking: Initialize remembers the ranking and registers for
 * listenedEvent, each raise adds ScoreValue to it, and Dispose unregisters. The stored counter is
 * separate from this path and lives in the player preferences under scoringKey.
 */
#include "services/rankings/ScoringRequirement.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/EventPropagator.h"
#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/rankings/IRanking.h"
#include "services/rankings/ScoringRequirementsModule.h"
#include "services/translations/TranslationsManager.h"

namespace Rankings {

namespace {

using PropagatorCallback = Engine::Callback<void(const UEM::EventObjectPtr&)>;

} // namespace

// A missing model manager, module or points entry all come down to 0, which selects the default.
// With a default of 2, a setting of 5 scores 5 and a setting of 0 scores 2.
int32_t ScoringRequirement::ScoreValue() const {
    const auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* points = model ? model->FindModule<Common::Managers::ScoringRequirementsModule>() : nullptr;
    const int32_t fromSettings = points ? points->GetScoreValue(scoringKey) : 0;
    return fromSettings != 0 ? fromSettings : defaultScoreValue;
}

void ScoringRequirement::Initialize(IRanking* toScore) {
    scoredRanking_ = toScore;
    if (listenedEvent) {
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent(
            PropagatorCallback::Bind(this, &ScoringRequirement::OnEvent), *listenedEvent);
    }
}

// Binds the same object and method as Initialize, as the registration is identified by that pair
// and no handle is kept.
void ScoringRequirement::Dispose() {
    if (listenedEvent) {
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent(
            PropagatorCallback::Bind(this, &ScoringRequirement::OnEvent), *listenedEvent);
    }
}

std::string ScoringRequirement::GetToastString() const {
    return Common::Managers::TranslationsManager::Translate(scoringKey + ".translation", "");
}

void ScoringRequirement::OnEvent(const UEM::EventObjectPtr&) {
    AddScore(ScoreValue());
}

// Does nothing until Initialize has supplied a ranking.
void ScoringRequirement::AddScore(int32_t points) const {
    if (scoredRanking_) {
        scoredRanking_->AddScore(points);
    }
}

int32_t ScoringRequirement::Score() const {
    return Engine::PlayerPrefs::GetInt(ScoreCountKeyPrefix + scoringKey, 0);
}

void ScoringRequirement::ResetScoreCount() {
    Engine::PlayerPrefs::SetInt(ScoreCountKeyPrefix + scoringKey, 0);
    Engine::PlayerPrefs::Save();
}

} // namespace Rankings
