#pragma once

#include "core/events/values/ValuePrimitive.h"
#include "engine/math/Vector3.h"

// A shared 3-D vector. Writing one component writes the whole vector (and notifies) with the other
// two unchanged.
class Vector3Value : public ValuePrimitive<Engine::Vector3> {
public:
    explicit Vector3Value(Engine::Vector3 value = {}, std::string name = {})
        : ValuePrimitive(value, std::move(name)) {}

    float x() const { return Value().x; }
    float y() const { return Value().y; }
    float z() const { return Value().z; }
    void SetX(float x) { SetValue(Engine::Vector3(x, Value().y, Value().z)); }
    void SetY(float y) { SetValue(Engine::Vector3(Value().x, y, Value().z)); }
    void SetZ(float z) { SetValue(Engine::Vector3(Value().x, Value().y, z)); }

    operator Engine::Vector3() const { return Value(); }
};
