/*
 * Gathers score gains into combos and plays them into the main score. Two tallies run side by
 * side: ValueChange follows the score itself and decides the combo message and the final count,
 * while VisibleChange follows arriving pickup pictures and feeds the temporary counter. Each score
 * change moves the deadline AddTime, and Update closes the combo once game time passes it.
 */
#include "gameplay/match/hud/ComboScoreDisplay.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "gameplay/content/Gem.h"
#include "gameplay/match/hud/GameplayMessagesDisplay.h"
#include "ui/widgets/ScoreTextEffector.h"
#include "utilities/extensions/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gameplay {

namespace {

std::string NoDecimals(float value) {
    return StringExtensions::Formatted("{0:f0}", value);
}

void Show(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* shown = label.Get()) {
        shown->text = text;
    }
}

} // namespace

// Registering and removing both build their callback here, from the same object and method, so
// that OnDisable names the handler OnEnable added.
ValuePrimitive<float>::ChangeCallback ComboScoreDisplay::ScoreHandler() {
    return ValuePrimitive<float>::ChangeCallback::Bind(this, &ComboScoreDisplay::ScoreChanged);
}

Engine::Callback<void(const UEM::EventObjectPtr&)> ComboScoreDisplay::PickupHandler() {
    return Engine::Callback<void(const UEM::EventObjectPtr&)>::Bind(this, &ComboScoreDisplay::PickupScored);
}

void ComboScoreDisplay::ForEachTemporary(void (Common::GameUI::ScoreTextEffector::*operation)()) {
    for (const auto& effector : TemporaryTextEffectors) {
        if (effector) {
            (effector.Get()->*operation)();
        }
    }
}

void ComboScoreDisplay::OnEnable() {
    auto& bus = UEM::UniversalEventsMagistral::Instance();
    if (Score) {
        bus.RegisterForEvent<float>(ScoreHandler(), *Score);
    }
    if (GemUIScored) {
        bus.RegisterForEvent(PickupHandler(), *GemUIScored);
    }
    // Unless a gain moves the deadline first, the next Update at a later game time runs the
    // closing step once.
    AddTime = Engine::Time::time();
    Show(ScoreText, NoDecimals(Score ? Score->Value() : 0));
    ForEachTemporary(&Common::GameUI::ScoreTextEffector::TextDeactivate);
}

void ComboScoreDisplay::OnDisable() {
    if (Score) {
        Score->OnValueChange.Remove(ScoreHandler());
    }
    if (GemUIScored) {
        GemUIScored->OnEvent.Remove(PickupHandler());
    }
}

void ComboScoreDisplay::ScoreChanged(float oldValue, ValuePrimitive<float>& score) {
    ValueChange += score.Value() - oldValue;
    // With a WaitTime of 5, gains at 10 s and 13 s close together after 18 s, not 15 s.
    AddTime = Engine::Time::time() + WaitTime;
}

void ComboScoreDisplay::PickupScored(const UEM::EventObjectPtr& payload) {
    auto collected = std::dynamic_pointer_cast<const Events::GemCollectedEvent>(payload);
    if (collected && collected->Gem) {
        VisibleChange += collected->Gem->ScoreValue;
    }
    // A payload of another type or without a gem adds nothing, yet the counter is still shown.
    // Arriving pictures leave the deadline alone.
    ForEachTemporary(&Common::GameUI::ScoreTextEffector::TextActivate);
    Show(TemporaryCounterText, StringExtensions::Formatted("+{0:f0}", VisibleChange));
    for (const auto& effector : TemporaryTextEffectors) {
        if (effector) {
            effector->TextChanged(VisibleChange);
        }
    }
}

void ComboScoreDisplay::Update() {
    if (Engine::Time::time() <= AddTime) {
        return;
    }
    const int combo = FindComboIndex(ValueChange);
    if (combo >= 0) {
        if (GameplayMessagesDisplay* messages = gameplayMessagesDisplay.Get()) {
            messages->ShowMessage("combo." + std::to_string(combo), 1);
        }
    }
    // The routine takes the gain and the score as values, so clearing the tallies below does not
    // disturb a count in progress.
    StartRoutine(AddToMainScore(ValueChange, Score ? Score->Value() : 0));
    ValueChange = 0;
    VisibleChange = 0;
    // Parks the deadline out of reach, so Update does nothing more until ScoreChanged sets a new
    // one.
    AddTime = std::numeric_limits<float>::max();
    ForEachTemporary(&Common::GameUI::ScoreTextEffector::TextDeactivate);
}

int ComboScoreDisplay::FindComboIndex(float score) const {
    int index = -1;
    // With thresholds 10, 30 and 60, a score of 45 gives 1, exactly 30 gives 0 and 10 gives -1.
    // The loop stops at the first threshold not exceeded, so an unsorted list would hide later
    // matches.
    while (index + 1 < int(comboSizes.size()) && score > float(comboSizes[size_t(index + 1)])) {
        ++index;
    }
    return index;
}

Engine::Routine ComboScoreDisplay::AddToMainScore(float change, float destination) {
    float shown = destination - change;
    // A gain of 100 counts by 5 in 20 rounds, about 2 s; a gain of 12 would give 0.6, is raised to
    // 1 and takes 12 rounds. A zero or negative change skips the loop.
    const float step = std::clamp(change / 20, 1.0f, 999999.0f);
    while (change > 0) {
        shown += step;
        change -= step;
        Show(ScoreText, NoDecimals(std::nearbyint(shown)));
        for (const auto& effector : ScoreTextEffectors) {
            if (effector) {
                effector->TextChanged(shown);
            }
        }
        co_await Engine::WaitForSeconds(0.1);
    }
    // Sets the exact score, since the last step can overshoot: a gain of 2.5 takes three steps of
    // 1.
    Show(ScoreText, NoDecimals(destination));
}

} // namespace Gameplay
