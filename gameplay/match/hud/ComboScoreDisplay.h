#pragma once

#include "core/events/EventContext.h"
#include "core/events/values/FloatValue.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EventPropagator;

namespace Engine {
class Text;
}
namespace Common::GameUI {
class ScoreTextEffector;
}

namespace Gameplay {

class GameplayMessagesDisplay;

// The player's score and its combos: the points of a burst of collecting gather in a temporary
// counter (as the pickup pictures arrive), and WaitTime seconds of game time after the last gain
// the combo closes: a combo message by its size, then the main score counts up to the score.
class ComboScoreDisplay : public Engine::Component {
public:
    std::shared_ptr<FloatValue> Score;
    Engine::Ref<Engine::Text> ScoreText;
    Engine::Ref<Engine::Text> TemporaryCounterText;
    // Raised with the gem-collected event when a pickup picture arrives.
    std::shared_ptr<EventPropagator> GemUIScored;
    float WaitTime = 5;
    std::vector<Engine::Ref<Common::GameUI::ScoreTextEffector>> TemporaryTextEffectors;
    std::vector<Engine::Ref<Common::GameUI::ScoreTextEffector>> ScoreTextEffectors;
    Engine::Ref<GameplayMessagesDisplay> gameplayMessagesDisplay;
    // Ascending thresholds: a combo above the i-th one (and not above the next) is combo i.
    std::vector<int32_t> comboSizes;

    // Run time: the score gained in the open combo, the part of it whose pictures arrived, and
    // the game time at which the combo closes.
    float ValueChange = 0;
    float VisibleChange = 0;
    float AddTime = 0;

    // The last index whose threshold the score exceeds, -1 below the first.
    int FindComboIndex(float score) const;
    // Counts the main score from destination − change up to destination in steps of
    // change ÷ 20 (1 at least), one every 0.1 s of game time.
    Engine::Routine AddToMainScore(float change, float destination);

    void ScoreChanged(float oldValue, ValuePrimitive<float>& score);
    void PickupScored(const UEM::EventObjectPtr& payload);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ValuePrimitive<float>::ChangeCallback ScoreHandler();
    Engine::Callback<void(const UEM::EventObjectPtr&)> PickupHandler();
    void ForEachTemporary(void (Common::GameUI::ScoreTextEffector::*operation)());
};

} // namespace Gameplay
