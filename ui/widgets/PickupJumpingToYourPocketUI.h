#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <functional>

namespace Engine {
class Canvas;
class GameObject;
} // namespace Engine

// A picture flying across a canvas from one element to another (a collected gem to the score):
// it speeds up towards the end (InQuart easing over travelTime seconds), following both ends if
// they move, and on arrival calls onFinish, removes itself and, when asked, the start element.
class PickupJumpingToYourPocketUI : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> _start;
    Engine::Ref<Engine::GameObject> _target;
    std::function<void()> onFinish;
    float timer = 0;
    float progress = 0;
    float travelTime = 2;
    // Real time instead of game time.
    bool unscaled = false;
    bool destroyStart = false;

    // Puts pickup under the canvas (keeping its world position) as its last child, with scale 1 and
    // no rotation, at the start element's world position, and starts its flight to the target.
    static PickupJumpingToYourPocketUI* SpawnPickupUIToUI(Engine::GameObject* start,
                                                          Engine::GameObject* target, Engine::Canvas& canvas,
                                                          Engine::GameObject* pickup,
                                                          std::function<void()> onFinish, bool useUnscaled,
                                                          bool destroyStart);
    void Init(Engine::GameObject* start, Engine::GameObject* target, std::function<void()> finish,
              bool useUnscaled, bool destroy);

protected:
    void Update() override;
};
