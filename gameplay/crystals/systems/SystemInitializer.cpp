/*
 * Creates the listed systems on Awake and keeps them in a set that belongs to the current runtime,
 * not to the component. Awake checks that set before creating, so each class is made once per run,
 * and the static lookups read the same set.
 */
#include "gameplay/crystals/systems/SystemInitializer.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Systems {

namespace {

// The systems of one run, with their classes, in creation order.
struct CreatedSet {
    // Runs parallel to objects: the same position in both lists describes the same system.
    std::vector<const Engine::Type*> types;
    std::vector<std::unique_ptr<System>> objects;
};

CreatedSet& Created() {
    return Engine::Runtime::Current().Local<CreatedSet>();
}

} // namespace

std::vector<const Engine::Type*> SystemInitializer::CreatedSystems() {
    return Created().types;
}

const std::vector<std::unique_ptr<System>>& SystemInitializer::CreatedSystemObjects() {
    return Created().objects;
}

System* SystemInitializer::Find(const Engine::Type& type) {
    for (const auto& system : Created().objects) {
        // Compares exact classes, so a search for a base class does not find a system derived from
        // it.
        if (system->GetType() == type) {
            return system.get();
        }
    }
    return nullptr;
}

void SystemInitializer::Awake() {
    CreatedSet& created = Created();
    for (const SystemReference& reference : Systems) {
        // Also catches a class listed twice in the same initializer, since each creation is
        // recorded before the next check.
        if (std::find(created.types.begin(), created.types.end(), reference.type) != created.types.end()) {
            continue;
        }
        created.objects.push_back(reference.create());
        created.types.push_back(reference.type);
    }
}

} // namespace Systems
