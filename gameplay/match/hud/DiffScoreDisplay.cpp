/*
 * Recomputes the score difference whenever either value reports a change, passes it to the text
 * effectors and toggles the two object lists by its sign. It listens between OnEnable and
 * OnDisable. A score that isn't assigned counts as zero.
 */
#include "gameplay/match/hud/DiffScoreDisplay.h"

#include "core/events/UniversalEventsMagistral.h"
#include "engine/object/GameObject.h"
#include "ui/widgets/ScoreTextEffector.h"

namespace Gameplay {

namespace {
void ShowWhen(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}
} // namespace

// Removal builds this callback anew, so it must bind the same object and method as registration.
ValuePrimitive<float>::ChangeCallback DiffScoreDisplay::Handler() {
    return ValuePrimitive<float>::ChangeCallback::Bind(this, &DiffScoreDisplay::ScoreChanged);
}

void DiffScoreDisplay::OnEnable() {
    for (const auto& value : {Score, EnemyScore}) {
        if (value) {
            UEM::UniversalEventsMagistral::Instance().RegisterForEvent<float>(Handler(), *value);
        }
    }
}

void DiffScoreDisplay::OnDisable() {
    for (const auto& value : {Score, EnemyScore}) {
        if (value) {
            value->OnValueChange.Remove(Handler());
        }
    }
}

void DiffScoreDisplay::ScoreChanged(float, ValuePrimitive<float>&) {
    diff = (Score ? Score->Value() : 0) - (EnemyScore ? EnemyScore->Value() : 0);
    for (const auto& effector : ScoreTextEffectors) {
        if (effector) {
            effector->TextChanged(diff);
        }
    }
    // Scores of 120 and 150 give -30: the first list hides, the second shows.
    ShowWhen(winningObjects, diff > 0);
    ShowWhen(loosingObjects, diff < 0);
}

} // namespace Gameplay
