/*
 * Subscribers run first, so one that throws keeps the raise out of the bus history.
 */
#include "core/events/values/EventPropagator.h"

void EventPropagator::RaiseEvent(const UEM::EventObjectPtr& argument) {
    OnEvent.Invoke(argument);
    UEM::UniversalEventsMagistral::Instance().RaiseEventFromPropagator(argument, *this);
}
