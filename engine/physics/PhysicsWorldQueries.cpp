/*
 * Answers ray, moving sphere and resting sphere queries against the Bullet world. Each query syncs
 * the Bullet objects first, runs a Bullet test with a local callback, and has the callback resolve
 * the object and child index to a collider slot, which Accepts then filters by layer and trigger
 * rule. The filter works per collider, not per Bullet object, because one body's compound can hold
 * colliders of several layers.
 */
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/transform/Transform.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <algorithm>
#include <set>

namespace Engine {

// --- queries ---

bool PhysicsWorld::Impl::Accepts(const ColliderSlot& c, Query query) const {
    // The unsigned cast keeps the shift well defined for bit 31. With mask 5 (bits 0 and 2), layer
    // 2 leaves 1 and passes, while layer 1 leaves 2, whose low bit is 0, and is refused.
    if (!(static_cast<uint32_t>(query.layerMask) >> (c.signature.layer & 31) & 1u)) {
        return false;
    }
    if (!c.signature.trigger) {
        return true;
    }
    return query.triggers == QueryTriggerInteraction::Collide ||
           (query.triggers == QueryTriggerInteraction::UseGlobal && owner.queriesHitTriggers);
}

// Measures to the farthest corner of the broadphase's bounds, plus a margin of 1, so that an
// infinite maxDistance still gives a finite end point. With bounds from -10 to 10 on each axis and
// origin (4, 0, 0), the corner is (-10, 10, 10), about 19.9 away, and the result is about 20.9.
float PhysicsWorld::Impl::Reach(const Vector3& origin) const {
    btVector3 low, high;
    broadphase.getBroadphaseAabb(low, high);
    btVector3 from = ToBt(origin);
    btVector3 far((from.x() - low.x() > high.x() - from.x()) ? low.x() : high.x(),
                  (from.y() - low.y() > high.y() - from.y()) ? low.y() : high.y(),
                  (from.z() - low.z() > high.z() - from.z()) ? low.z() : high.z());
    return (far - from).length() + 1;
}

RaycastHit PhysicsWorld::Impl::HitOn(ColliderSlot& c, const Vector3& point, const Vector3& normal,
                                     float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal.normalized();
    hit.distance = distance;
    hit.collider = c.collider;
    hit.rigidbody = BodyOf(c);
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.collider->transform();
    return hit;
}

std::vector<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                              float maxDistance, Query query) {
    Vector3 unit = direction.normalized();
    // Written as a negated test so that a NaN distance is refused too.
    if (unit == Vector3::zero() || !(maxDistance > 0)) {
        return {};
    }
    impl_->Sync();
    // Reach reads the broadphase's bounds, so it has to come after Sync.
    float length = std::min(maxDistance, impl_->Reach(origin));
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);

    struct AllHits : btCollisionWorld::RayResultCallback {
        Impl* impl;
        Query query;
        struct Found {
            float fraction;
            Vector3 normal;
            Impl::ColliderSlot* slot;
        };
        std::vector<Found> found;
        // Lets Bullet's own group and mask test pass everything; the choice is made per collider
        // in addSingleResult.
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Impl::ColliderSlot* c = Impl::Resolve(r.m_collisionObject, index);
            if (c && impl->Accepts(*c, query)) {
                btVector3 n = normalInWorldSpace
                                  ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
                found.push_back({r.m_hitFraction, FromBt(n), c});
            }
            // Returning the untouched fraction, which starts at 1, keeps Bullet from shortening
            // the ray, so hits behind this one are still reported.
            return m_closestHitFraction;
        }
    } callback;
    callback.impl = impl_.get();
    callback.query = query;
    impl_->world.rayTest(from, to, callback);

    std::stable_sort(callback.found.begin(), callback.found.end(),
                     [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    std::vector<RaycastHit> hits;
    for (auto& f : callback.found) {
        // Fractions are of the shortened length, not of maxDistance: 0.25 with a length of 20 is a
        // distance of 5, even if the caller asked for 1000.
        float distance = f.fraction * length;
        hits.push_back(Impl::HitOn(*f.slot, origin + unit * distance, f.normal, distance));
    }
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance, Query query) {
    Vector3 unit = direction.normalized();
    if (unit == Vector3::zero() || !(maxDistance > 0) || !(radius > 0)) {
        return std::nullopt;
    }
    impl_->Sync();
    // The radius is added because it is the sphere's centre that travels this length.
    float length = std::min(maxDistance, impl_->Reach(origin) + radius);
    btSphereShape sphere(radius);
    btTransform from = Pose(origin, Quaternion::identity());
    btTransform to = Pose(origin + unit * length, Quaternion::identity());

    struct Closest : btCollisionWorld::ConvexResultCallback {
        Impl* impl;
        Query query;
        Impl::ColliderSlot* slot = nullptr;
        Vector3 point, normal;
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Impl::ColliderSlot* c = Impl::Resolve(r.m_hitCollisionObject, index);
            // A refused collider leaves the closest fraction alone, so a filtered trigger in front
            // can't hide a solid behind it. Of two equally near hits the first one reported stays.
            if (!c || !impl->Accepts(*c, query) || r.m_hitFraction >= m_closestHitFraction) {
                return m_closestHitFraction;
            }
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            m_closestHitFraction = r.m_hitFraction;
            slot = c;
            point = FromBt(r.m_hitPointLocal);
            normal = FromBt(n);
            return r.m_hitFraction;
        }
    } callback;
    callback.impl = impl_.get();
    callback.query = query;
    impl_->world.convexSweepTest(&sphere, from, to, callback);
    if (!callback.slot) {
        return std::nullopt;
    }
    // The distance is how far the centre moved: a sphere of radius 1 starting 5 from a wall and
    // heading straight at it hits at 4.
    return Impl::HitOn(*callback.slot, callback.point, callback.normal,
                       callback.m_closestHitFraction * length);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, Query query) {
    if (radius < 0) {
        return {};
    }
    impl_->Sync();
    // A radius of 0 is allowed and becomes a tiny sphere, which makes the query a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Pose(center, Quaternion::identity()));

    struct Overlaps : btCollisionWorld::ContactResultCallback {
        Impl* impl;
        Query query;
        const btCollisionObject* probe;
        std::set<Impl::ColliderSlot*> found;
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet may hand over the probe as either side, so the other object and its child
            // index are picked together.
            bool probeFirst = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            Impl::ColliderSlot* c = Impl::Resolve(other, probeFirst ? index1 : index0);
            // Bullet also reports points that are close but still apart, with a positive distance;
            // those don't count as touching.
            if (c && point.getDistance() <= 0 && impl->Accepts(*c, query)) {
                found.insert(c);
            }
            return 0;
        }
    } callback;
    callback.impl = impl_.get();
    callback.query = query;
    callback.probe = &probe;
    impl_->world.contactTest(&probe, callback);

    std::vector<Impl::ColliderSlot*> slots(callback.found.begin(), callback.found.end());
    // The set removes repeats but is ordered by address, so sorting by enable order makes the
    // result repeatable.
    std::sort(slots.begin(), slots.end(), [](auto* x, auto* y) { return x->order < y->order; });
    std::vector<Collider*> colliders;
    for (auto* slot : slots) {
        colliders.push_back(slot->collider);
    }
    return colliders;
}

} // namespace Engine
