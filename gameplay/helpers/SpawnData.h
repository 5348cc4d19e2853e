#pragma once

#include "engine/object/EngineObject.h"

namespace Engine {
class GameObject;
}

// A freshly spawned object waiting to be activated, with the game time by which it should be.
struct SpawnData {
    static constexpr float DEFAULT_SPAWN_WAIT_TIME = 5;

    Engine::Ref<Engine::GameObject> spawnedObject;
    float maxSpawnTime = 0;

    // The object, due DEFAULT_SPAWN_WAIT_TIME game seconds from now.
    SpawnData(Engine::GameObject* spawned);
    explicit operator Engine::GameObject*() const { return spawnedObject.Get(); }
};
