#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/Runtime.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

// The runtime's physics simulation: one per runtime, made on first use. It mirrors the enabled
// colliders and rigid bodies, runs one step of the fixed length after each FixedUpdate pass, then
// raises the contact reports. Engine-internal: game code uses Physics, Rigidbody and the colliders.
class PhysicsWorld final : public FrameSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    // Raises the exit reports of its contacts now.
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void AfterFixedUpdate() override;
    // One step of `seconds` (none for 0), then the contact reports.
    void Step(float seconds);
    void SyncTransforms();

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersCollide(int layer1, int layer2) const;

    struct Query {
        int layerMask;
        QueryTriggerInteraction triggers;
    };
    // Every hit along the ray within maxDistance, nearest first.
    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    Query query);
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, Query query);
    // The distinct colliders touching the sphere, in the order they were enabled.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, Query query);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::array<uint32_t, 32> layerCollisions_; // bit j of entry i: layers i and j collide
};

} // namespace Engine
