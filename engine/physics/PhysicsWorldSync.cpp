/*
 * Keeps Bullet's objects matching the colliders and rigid bodies. A solid collider on a rigid body
 * becomes a child of that body's compound; a trigger or a collider without a body gets a collision
 * object of its own. Sync goes through the colliders first, since building or detaching one marks
 * its body dirty, then rebuilds or moves the bodies, and places the standalone objects last,
 * because triggers take their pose from the finished body.
 */
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/transform/Transform.h"

#include <algorithm>

namespace Engine {

// --- keeping the Bullet objects in line with the components ---

PhysicsWorld::Impl::Signature PhysicsWorld::Impl::SignatureOf(const ColliderSlot& slot,
                                                              const BodySlot* body) const {
    // Without a body the pose stays at its defaults, so moving a static collider does not change
    // its signature and costs a new placement, not a rebuild.
    const Collider& c = *slot.collider;
    Signature s;
    s.trigger = c.isTrigger();
    s.shape = c.shape();
    s.layer = c.gameObject()->layer;
    if (body) {
        s.body = body->id;
        // The pose in the body's frame from local transforms only, so that the body's own
        // motion never looks like an edit.
        GameObject* top = body->rigidbody->gameObject();
        // Climbs from the collider's object and stops below the body's own. With no rotation or
        // scaling, local positions (0, 1, 0) and then (2, 0, 0) add up to (2, 1, 0).
        for (GameObject* o = c.gameObject(); o && o != top; o = o->parent()) {
            const Transform& t = o->transform();
            s.position = t.localRotation() * Vector3::Scale(t.localScale(), s.position) + t.localPosition();
            s.rotation = t.localRotation() * s.rotation;
        }
        // The body's Bullet transform has no scale, so the scales of the body and its parents go
        // into the offset here: (2, 1, 0) under scales 2 and 3 becomes (12, 6, 0).
        for (GameObject* o = top; o; o = o->parent()) {
            s.position = Vector3::Scale(o->transform().localScale(), s.position);
        }
    }
    return s;
}

// The shape's centre turns with the part: position (2, 0, 0), a quarter turn about z and centre
// (1, 0, 0) give (2, 1, 0).
btTransform PhysicsWorld::Impl::PartPose(const ColliderSlot& c) {
    const Signature& s = c.signature;
    return btTransform(ToBt(s.rotation), ToBt(s.position + s.rotation * s.shape.center));
}

void PhysicsWorld::Impl::Detach(ColliderSlot& c) {
    if (c.body) {
        c.body->dirty = true;
        c.body = nullptr;
    }
    // The object leaves the world before it is freed, and goes before the holder it uses as its
    // shape.
    if (c.object) {
        world.removeCollisionObject(c.object.get());
        c.object.reset();
        c.holder.reset();
    }
    c.triggerOf = nullptr;
    c.built = false;
}

void PhysicsWorld::Impl::Build(ColliderSlot& c, BodySlot* body) {
    c.signature = SignatureOf(c, body);
    c.shape = MakeShape(c.signature.shape);
    c.built = true;
    if (body && !c.signature.trigger) {
        c.body = body;
        // The body's old compound still refers to the shape just replaced, so the body must be
        // rebuilt before Bullet uses it again; Sync does so in the same pass.
        body->dirty = true;
        return;
    }
    c.triggerOf = body;
    c.holder = std::make_unique<btCompoundShape>();
    // The centre offset sits in the holder, so the object's transform can be the collider's plain
    // pose.
    c.holder->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(c.signature.shape.center)),
                            c.shape.get());
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.holder.get());
    // The user index tells which slot type the user pointer leads to; the two must be set as a
    // pair.
    c.object->setUserPointer(&c);
    c.object->setUserIndex(ColliderKind);
    int flags = c.object->getCollisionFlags();
    if (c.signature.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    c.object->setCollisionFlags(
        flags | (body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
    c.object->forceActivationState(DISABLE_DEACTIVATION);
    // Placed before it is added, because adding computes the broadphase box from the current
    // transform.
    PlaceStandalone(c);
    world.addCollisionObject(c.object.get());
}

void PhysicsWorld::Impl::PlaceStandalone(ColliderSlot& c) {
    if (c.triggerOf) {
        if (!c.triggerOf->body) {
            return; // placed once its body is built
        }
        c.object->setWorldTransform(c.triggerOf->body->getWorldTransform() *
                                    btTransform(ToBt(c.signature.rotation), ToBt(c.signature.position)));
    } else {
        const Transform& t = c.collider->transform();
        c.object->setWorldTransform(Pose(t.position(), t.rotation()));
    }
}

void PhysicsWorld::Impl::Rebuild(BodySlot& b) {
    Rigidbody& rb = *b.rigidbody;
    if (b.body) {
        world.removeRigidBody(b.body.get());
    }
    b.parts.clear();
    // Parts are collected in the same order as the children are added below, so a child index from
    // Bullet also indexes parts.
    for (auto& c : colliders) {
        if (c->body == &b) {
            b.parts.push_back(c.get());
        }
    }
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderSlot* part : b.parts) {
        compound->addChildShape(PartPose(*part), part->shape.get());
    }
    b.builtKinematic = rb.isKinematic();
    b.builtMass = rb.mass();
    b.builtLayer = rb.gameObject()->layer;
    float mass = b.builtKinematic ? 0.0f : b.builtMass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && !b.parts.empty()) {
        compound->calculateLocalInertia(mass, inertia);
    }
    for (int i = 0; i < 3; ++i) {
        // Bullet takes zero inertia as no turning about that axis, so a missing value is filled
        // in: mass 3 gives 0.5.
        if (mass > 0 && !(inertia[i] > 0)) {
            inertia[i] = mass / 6; // a unit cube's, for bodies without solid parts
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(&b);
    body->setUserIndex(BodyKind);
    // Mass 0 makes Bullet mark the body static; the flag is swapped before the body is added, as
    // adding treats static bodies differently.
    if (b.builtKinematic) {
        body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    const Transform& t = rb.transform();
    body->setCenterOfMassTransform(Pose(t.position(), t.rotation()));
    b.lastPosition = t.position();
    b.lastRotation = t.rotation();
    b.placed = true;
    world.addRigidBody(body.get());
    // Has to follow addRigidBody, which can change the activation state itself.
    body->forceActivationState(DISABLE_DEACTIVATION);
    // The old body is freed before the compound it points to.
    b.body = std::move(body);
    b.compound = std::move(compound);
    b.dirty = false;
}

// Compares the shape at unit scale, which spares working out the real one; a change of scale shows
// up through the transform chain instead.
bool PhysicsWorld::Impl::UnchangedSinceSync(const ColliderSlot& c) const {
    const Collider& collider = *c.collider;
    return c.built && collider.transform().ChainUnchangedSince(c.syncedAt) &&
           collider.isTrigger() == c.signature.trigger && collider.gameObject()->layer == c.signature.layer &&
           collider.ShapeAt(Vector3::one()) == c.unscaled;
}

void PhysicsWorld::Impl::Sync() {
    const uint64_t count = Transform::ChangeCount();
    const uint64_t hierarchy = HierarchyVersion::Current();
    // A new parent can carry a collider to places whose transforms stand still.
    const bool everything = hierarchy != syncedHierarchy;
    bool built = false;
    toPlace.clear();
    moved.clear();
    for (auto& c : colliders) {
        if (!everything && UnchangedSinceSync(*c)) {
            continue;
        }
        Rigidbody* rb = c->collider->attachedRigidbody();
        BodySlot* body = rb ? static_cast<BodySlot*>(rb->slot_) : nullptr;
        c->syncedAt = count;
        c->unscaled = c->collider->ShapeAt(Vector3::one());
        // Something was written, but the Bullet form still fits. A standalone object may need a
        // new place, while a solid part is carried by its body.
        if (c->built && SignatureOf(*c, body) == c->signature) {
            if (c->object) {
                toPlace.push_back(c.get());
            }
            continue;
        }
        Detach(*c);
        Build(*c, body);
        built = true;
    }
    for (auto& b : bodies) {
        Rigidbody& rb = *b->rigidbody;
        if (b->dirty || b->builtMass != rb.mass() || b->builtKinematic != rb.isKinematic() ||
            b->builtLayer != rb.gameObject()->layer) {
            Rebuild(*b);
            b->syncedAt = count;
            built = true;
            continue;
        }
        const Transform& t = rb.transform();
        if (!everything && t.ChainUnchangedSince(b->syncedAt)) {
            continue;
        }
        b->syncedAt = count;
        // Moved by the step (or by hand): its box in the broadphase follows.
        moved.push_back(b->body.get());
        Vector3 p = t.position();
        Quaternion q = t.rotation();
        // A write of the same pose gets this far too; Bullet's transform is then left as it is.
        if (!Same(p, b->lastPosition) || !Same(q, b->lastRotation)) {
            b->body->setCenterOfMassTransform(Pose(p, q));
            b->lastPosition = p;
            b->lastRotation = q;
        }
    }
    syncedHierarchy = hierarchy;
    // A trigger may have been built before its body existed, and a rebuilt body has a new Bullet
    // object, so all standalone objects are placed again.
    if (everything || built) {
        for (auto& c : colliders) {
            if (c->object) {
                PlaceStandalone(*c);
            }
        }
        world.updateAabbs();
        return;
    }
    for (ColliderSlot* c : toPlace) {
        PlaceStandalone(*c);
        moved.push_back(c->object.get());
    }
    // In the world's order, as a sync of everything updates them.
    std::sort(moved.begin(), moved.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    // Sorting has put repeats of an object side by side, which unique depends on.
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    for (btCollisionObject* object : moved) {
        world.updateSingleAabb(object);
    }
}

} // namespace Engine
