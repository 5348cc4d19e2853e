/*
 * A shared 2-D vector, written as a whole: there are no setters for single components.
 */
#pragma once

#include "core/events/values/ValuePrimitive.h"
#include "engine/math/Vector2.h"

class Vector2Value : public ValuePrimitive<Engine::Vector2> {
public:
    explicit Vector2Value(Engine::Vector2 value = {}, std::string name = {})
        : ValuePrimitive(value, std::move(name)) {}
};
