#pragma once

#include "core/events/EventContext.h"
#include "engine/object/Component.h"

#include <memory>

class EventPropagator;
class FloatValue;

// The arena's match timer: once the start signal has been raised it counts the shared time value
// down in game time, and when the value would go below 0 it stops at 0, announces the end and
// pushes the summary screen. The HUD shows the same value; the timer draws nothing. It lives with
// its arena scene and never restarts.
class GameController : public Engine::Component {
public:
    // Scene data: the start signal, the match-ended asset (may be empty), the seconds left.
    std::shared_ptr<EventPropagator> StartTimerEvent;
    std::shared_ptr<EventPropagator> GameEndedEvent;
    std::shared_ptr<FloatValue> GameTimer;
    // The match length in seconds.
    float _GameTime = 120;

    bool started() const { return started_; }
    bool ended() const { return ended_; }

    // The start signal's subscriber (the argument is not read).
    void StartTimer(const UEM::EventObjectPtr& argument);
    void StartTimer();
    // Raises the match-ended asset, then queues the push of the summary screen.
    void EndGame();

protected:
    // Writes the match length into the time value and listens for the start signal.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool started_ = false;
    bool ended_ = false;
};
