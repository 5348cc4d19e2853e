/*
 * Moves one copy between use and the pool: Init activates it and records its id, and End queues it
 * under that same id.
 */
#include "utilities/pooling/ObjectPoolItem.h"

#include "engine/object/GameObject.h"
#include "utilities/pooling/ObjectPoolManager.h"

void ObjectPoolItem::Init(int newId) {
    GetSceneObject()->SetActive(true);
    id = newId;
}

void ObjectPoolItem::End() {
    ObjectPoolManager* pool = ObjectPoolManager::instance();
    if (pool == nullptr) {
        return;
    }
    pool->ReturnObject(id, this);
    GetSceneObject()->SetActive(false);
}
