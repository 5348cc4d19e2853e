#pragma once

#include "core/events/values/ValuePrimitive.h"
#include "engine/object/Component.h"

#include <string>

// Decides how a float value asset is written in a label: with the numeric format Mask ("F2",
// "N0", "0.0", "#,##0" and the other forms the shared number formatting knows; empty: the
// general form), in the invariant culture.
class Float2StringConverter : public Engine::Component {
public:
    std::string Mask;

    // A mask the number formatting does not know is std::invalid_argument.
    virtual std::string ToString(const ValuePrimitive<float>& value);
};
