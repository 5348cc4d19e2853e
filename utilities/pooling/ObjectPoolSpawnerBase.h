#pragma once

#include "engine/object/Component.h"

#include <cstdint>

// Base of components that draw objects from the pool.
class ObjectPoolSpawnerBase : public Engine::Component {
public:
    int32_t idToSpawn = 0;
    int32_t howMuchToSpawn = 0;

    virtual void Init() {}
    virtual void Spawn() {}
};
