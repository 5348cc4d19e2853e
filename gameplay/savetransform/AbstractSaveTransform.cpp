/*
 * Connects an object to its module, either as a live object through Start or straight as a frozen
 * record. Both ways check the module first, so a template without one fails with an exception that
 * names the object.
 */
#include "gameplay/savetransform/AbstractSaveTransform.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "gameplay/savetransform/UnassignedReferenceException.h"

namespace {

void RequireModule(const AbstractSaveTransform& object) {
    if (!object.module) {
        throw UnassignedReferenceException("Assaign module to prefab: " + object.gameObject()->GetName());
    }
}

} // namespace

void AbstractSaveTransform::Start() {
    RequireModule(*this);
    module->Register(this);
}

void AbstractSaveTransform::RegisterToFreezed() {
    RequireModule(*this);
    module->RegisterToFreezed(this);
}

void AbstractSaveTransform::Despawn() {
    Engine::Log::Error("Implement this action");
    Engine::Destroy(gameObject());
}
