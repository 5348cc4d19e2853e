#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>

class EventPropagator;

namespace Engine {
class Text;
}

namespace Common::GameUI {

// Counts down from CountFrom to 0 in its label, one step per second of game time (so it stops
// while the game is paused), and raises OnCountedEvent at 0. Each enabling starts the count over.
class CountDownTextAndEvent : public Engine::Component {
public:
    Engine::Ref<Engine::Text> CountdownText;
    // May be empty.
    std::shared_ptr<EventPropagator> OnCountedEvent;
    int CountFrom = 3;

    int current() const { return current_; }

protected:
    void OnEnable() override;

private:
    Engine::Routine Count();
    void Show() const;

    int current_ = 0;
    Engine::RoutineHandle counting;
};

} // namespace Common::GameUI
