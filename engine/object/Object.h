#pragma once

#include "engine/object/Type.h"

namespace Engine {

// Root of every polymorphic class the engine and the game inspect at run time (components,
// assets, bus payloads): a virtual destructor and the dynamic Type.
class Object {
public:
    virtual ~Object() = default;
    const Type& GetType() const { return Type::OfObject(*this); }

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace Engine
