/*
 * Static front for the current runtime's PhysicsWorld: settings are read from and written to it,
 * and queries are passed on with the layer mask and trigger choice bundled into one filter
 * argument. The world is fetched anew for each call and nothing is kept here. The calls that fill
 * a caller's span run the same world query as their counterparts and then copy the results.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
namespace {

PhysicsWorld& World() {
    return PhysicsWorld::Get();
}

// Copies from the front and stops at the shorter of the two: five hits into a span of three write
// the first three and return 3. An empty span gives 0.
template <class T> int CopyInto(const std::vector<T>& found, std::span<T> results) {
    size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

} // namespace

Vector3 Physics::gravity() {
    return World().gravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    // Each step hands this value to the bodies that use gravity, so a change takes effect with the
    // next step.
    World().gravity = gravity;
}

bool Physics::queriesHitTriggers() {
    return World().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    World().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // The world stores which layers collide, hence the negation.
    return !World().LayersCollide(layer1, layer2);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
    // Relies on the world returning hits nearest first, so the front one is the answer.
    auto hits = World().Raycast(origin, direction, maxDistance, {layerMask, triggers});
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // The world gathers all hits before the copy; the span limits only how many are handed over,
    // and the nearest are kept.
    return CopyInto(World().Raycast(origin, direction, maxDistance, {layerMask, triggers}), results);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().SphereCast(origin, radius, direction, maxDistance, {layerMask, triggers});
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, {layerMask, triggers});
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    return CopyInto(World().OverlapSphere(center, radius, {layerMask, triggers}), results);
}

void Physics::SyncTransforms() {
    World().SyncTransforms();
}

} // namespace Engine
