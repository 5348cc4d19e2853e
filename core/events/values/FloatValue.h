/*
 * A shared single-precision number for others to watch, zero by default.
 */
#pragma once

#include "core/events/values/ValuePrimitive.h"

class FloatValue : public ValuePrimitive<float> {
public:
    explicit FloatValue(float value = 0, std::string name = {}) : ValuePrimitive(value, std::move(name)) {}
};
