/*
 * Keeps a label in step with a float asset by subscribing on enable and unsubscribing on disable.
 */
#include "core/events/components/FloatValueDisplay.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/components/Float2StringConverter.h"
#include "engine/ui/Text.h"
#include "utilities/extensions/NumberFormat.h"

namespace {

ValuePrimitive<float>::ChangeCallback ChangeListener(FloatValueDisplay* display) {
    // Built afresh for each call; unregistering works because equal bindings compare equal.
    return ValuePrimitive<float>::ChangeCallback::Bind(display, &FloatValueDisplay::ValueChanged);
}

} // namespace

void FloatValueDisplay::OnEnable() {
    if (!Value) {
        return;
    }
    UEM::UniversalEventsMagistral::Instance().RegisterForEvent<float>(ChangeListener(this), *Value);
    // The subscription reports later writes only, so the first text is written by hand.
    ValueChanged(Value->Value(), *Value);
}

void FloatValueDisplay::OnDisable() {
    // Exist() is asked first so that disabling during shutdown does not create a new bus.
    if (Value && UEM::UniversalEventsMagistral::Exist()) {
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent<float>(ChangeListener(this), *Value);
    }
}

void FloatValueDisplay::ValueChanged(float /*oldValue*/, ValuePrimitive<float>& value) {
    Engine::Text* label = Text.Get();
    if (!label) {
        return;
    }
    ::Float2StringConverter* converter = Float2StringConverter.Get();
    label->text = converter ? converter->ToString(value) : Common::Utils::InvariantText(value.Value());
}
