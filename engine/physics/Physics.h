#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Collider;

// Settings and queries of the running runtime's physics world. Queries first bring the world up
// to date with transforms moved by code, so they see the current poses.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) unless changed.
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries asking for the global setting report triggers (true unless changed).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Contacts between colliders on the two layers are ignored (or again allowed).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest collider along the ray within maxDistance, its layer in layerMask.
    static std::optional<RaycastHit>
    Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
            int layerMask = DefaultRaycastLayers,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first, written into `results` as far as it reaches.
    // Returns the number written.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider met by a sphere of `radius` swept from `origin` along `direction`.
    static std::optional<RaycastHit>
    SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Infinity,
               int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the sphere.
    static std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same written into `results` as far as it reaches; returns the number written.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Brings the world up to date with the transforms now (queries and steps do it themselves).
    static void SyncTransforms();
};

} // namespace Engine
