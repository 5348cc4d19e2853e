#pragma once

#include "core/events/values/ReferenceValue.h"
#include "engine/object/Component.h"
#include "engine/object/Type.h"

#include <memory>

// Fills a reference asset with the first component of a chosen class on its own object or, depth
// first, below it, each time it becomes active (null when there is none).
class ReferenceAssigner : public Engine::Component {
public:
    std::shared_ptr<ReferenceValue> Reference;
    // The class searched for, picked in scene data.
    const Engine::Type* Type = nullptr;

protected:
    void OnEnable() override;
};
