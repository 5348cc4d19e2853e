/*
 * Stores the value before telling anyone, so subscribers and bus listeners that read the asset see
 * the new one.
 */
#include "core/events/values/ReferenceValue.h"

#include "core/events/UniversalEventsMagistral.h"

void ReferenceValue::SetValue(Engine::EngineObject* value) {
    _value = value;
    OnValueChange.Invoke(*this);
    UEM::UniversalEventsMagistral::Instance().RaiseEvent<ReferenceValue>(
        shared_from_this(), this, UEM::UniversalEventsMagistral::EventLifeTime::OneTime);
}
