#pragma once

#include "core/events/values/FloatValue.h"
#include "engine/object/Component.h"

#include <memory>

namespace Engine {
class Text;
}
class Float2StringConverter;

// Shows a float value asset in a text label while active: at once when it becomes active, then
// at every write of the value.
class FloatValueDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::Text> Text;
    std::shared_ptr<FloatValue> Value;
    // Writes the value (optional; without it the general invariant form is shown).
    Engine::Ref<::Float2StringConverter> Float2StringConverter;

    // The change callback of Value.
    void ValueChanged(float oldValue, ValuePrimitive<float>& value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
