/*
 * Counts _WaitTime down by frame time; exactly zero still waits, since only a negative rest raises
 * the event.
 */
#include "core/events/components/WaitEventFasade.h"

#include "core/events/values/EventPropagator.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

void WaitEventFasade::Update() {
    _WaitTime -= Engine::Time::deltaTime();
    if (_WaitTime < 0) {
        if (WaitEvent) {
            WaitEvent->RaiseEvent(nullptr);
        }
        Engine::Destroy(this);
    }
}
