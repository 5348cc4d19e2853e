#pragma once

#include "engine/object/Object.h"

namespace Systems {

// Base of the gameplay systems: objects, one of each kind per run, that react to match events on
// the bus instead of living in a scene. A system registers its listeners (Game lifetime) in its
// constructor and never removes them.
class System : public Engine::Object {
public:
    ~System() override = default;

protected:
    System() = default;
};

} // namespace Systems
