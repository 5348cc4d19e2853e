#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace Engine {
class Transform;
}

// Spins its object for ever about an axis of its own, by a number of degrees per second of real
// time, so that it keeps turning while the game is paused.
class Rotator : public Engine::Component {
public:
    // Degrees per real second.
    float rotataionSpeed = 90;
    // In the object's own axes.
    Engine::Vector3 rotationAxis = Engine::Vector3::up();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Transform* myTransform = nullptr;
};
