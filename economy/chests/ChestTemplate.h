#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Chests {

// The root component of a chest's 3-D view template: the animator that plays the opening, the
// camera that draws the chest for the claim screen and how long the opening lasts.
class ChestTemplate : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Camera> cam;
    // Seconds of the opening animation.
    float openingTime = 0;

    Engine::Animator* Animator() const { return animator.Get(); }
    Engine::Camera* Cam() const { return cam.Get(); }
    float OpeningTime() const { return openingTime; }
};

} // namespace Chests
