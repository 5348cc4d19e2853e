/*
 * A shared true/false asset for others to watch, false by default.
 */
#pragma once

#include "core/events/values/ValuePrimitive.h"

class BoolValue : public ValuePrimitive<bool> {
public:
    explicit BoolValue(bool value = false, std::string name = {}) : ValuePrimitive(value, std::move(name)) {}
};
