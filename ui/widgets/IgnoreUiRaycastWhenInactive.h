#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace Common::GameUI {

// Lets a pointer hit the element only while the element's object is active in the scene tree.
class IgnoreUiRaycastWhenInactive : public Engine::Component, public Engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const Engine::Vector2&) override {
        return GetGameObject().activeInHierarchy();
    }
};

} // namespace Common::GameUI
