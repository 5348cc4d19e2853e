#pragma once

#include "engine/object/EngineObject.h"

#include <vector>

namespace Engine {

class Collider;
class Component;
class Rigidbody;
struct Collision;

// Hands contact reports to the components of the objects involved: the collider's object, and
// its rigid body's object when that is another one. Only components that are enabled on active
// objects hear them; an exception escaping a handler is logged and the rest still hear it.
class ContactReceivers {
public:
    enum class Phase { Enter, Stay, Exit };

    ContactReceivers(const Collider& collider, const Rigidbody* body);
    void Deliver(Phase phase, const Collision& collision) const;
    void Deliver(Phase phase, Collider* other) const;

private:
    std::vector<Ref<Component>> components_;
};

} // namespace Engine
