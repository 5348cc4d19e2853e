#pragma once

#include "core/events/values/FloatValue.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Common::GameUI {
class ScoreTextEffector;
}

namespace Gameplay {

// The lead indicator: on every change of either score it shows the winning objects while the
// player leads, the losing ones while the opponent leads, and neither on equal scores.
class DiffScoreDisplay : public Engine::Component {
public:
    std::shared_ptr<FloatValue> Score;
    std::shared_ptr<FloatValue> EnemyScore;
    std::vector<Engine::Ref<Engine::GameObject>> winningObjects;
    std::vector<Engine::Ref<Engine::GameObject>> loosingObjects;
    std::vector<Engine::Ref<Common::GameUI::ScoreTextEffector>> ScoreTextEffectors;
    // Player's score minus the opponent's, as of the last change.
    float diff = 0;

    void ScoreChanged(float oldValue, ValuePrimitive<float>& score);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ValuePrimitive<float>::ChangeCallback Handler();
};

} // namespace Gameplay
