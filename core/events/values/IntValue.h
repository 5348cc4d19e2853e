/*
 * A shared whole number for others to watch, zero by default.
 */
#pragma once

#include "core/events/values/ValuePrimitive.h"

class IntValue : public ValuePrimitive<int> {
public:
    explicit IntValue(int value = 0, std::string name = {}) : ValuePrimitive(value, std::move(name)) {}
};
