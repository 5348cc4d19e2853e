#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A collision report handed to OnCollisionEnter/Stay/Exit: everything is about the other party.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the other collider's rigid body, if any
    Transform* transform = nullptr; // the rigid body's transform, else the collider's
    GameObject* gameObject = nullptr;
    // Empty in an exit report.
    std::vector<ContactPoint> contacts;
    // The other body's velocity minus the receiver's, taken before the step that found the contact.
    Vector3 relativeVelocity;
    // Total impulse the step applied to resolve the contact, pushing the receiver away.
    Vector3 impulse;
};

} // namespace Engine
