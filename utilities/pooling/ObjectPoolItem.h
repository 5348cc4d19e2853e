#pragma once

#include "engine/object/Component.h"

#include <cstdint>

// A pooled copy. Init takes it out of the pool (active), End gives it back (inactive).
class ObjectPoolItem : public Engine::Component {
public:
    // The id it was last handed out under.
    int32_t id = 0;

    virtual void Init(int id);
    // Back to the pool manager and inactive; without a live pool manager it stays as it is.
    virtual void End();

    Engine::GameObject* GetSceneObject() { return gameObject(); }
};
