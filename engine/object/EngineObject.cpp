/*
 * Gives each engine object an id from an atomic counter starting at 1, and clears its shared life
 * flag on destruction.
 */
#include "engine/object/EngineObject.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

EngineObject::EngineObject(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId++), alive_(std::make_shared<bool>(true)) {}

EngineObject::~EngineObject() {
    *alive_ = false;
}

} // namespace Engine
