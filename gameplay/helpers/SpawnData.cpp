/*
 * Fixes the deadline at construction: spawned at game time 12, it is 17.
 */
#include "gameplay/helpers/SpawnData.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

SpawnData::SpawnData(Engine::GameObject* spawned)
    : spawnedObject(spawned), maxSpawnTime(Engine::Time::time() + DEFAULT_SPAWN_WAIT_TIME) {}
