/*
 * Owns the records that link colliders and rigid bodies to their Bullet objects, and runs the
 * fixed step. A step syncs the world with the transforms, loads velocities, forces and requested
 * moves into Bullet, simulates once, writes the poses back and then reports contacts. Colliders
 * and bodies each hold a slot pointer to their record while registered; the world owns the record.
 * Bullet's world holds only plain pointers, so its objects are taken out before they are
 * destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/object/HierarchyVersion.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

#include <cmath>

namespace Engine {

PhysicsWorld::Impl::Impl(PhysicsWorld& owner_) : owner(owner_) {
    filter.impl = this;
    // Gravity is set per body in Prepare, so that each body's own useGravity_ decides.
    world.setGravity(btVector3(0, 0, 0));
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    // Bullet objects may not exist yet for a record, hence the null checks.
    for (auto& b : bodies) {
        if (b->body) {
            world.removeRigidBody(b->body.get());
        }
    }
    for (auto& c : colliders) {
        if (c->object) {
            world.removeCollisionObject(c->object.get());
        }
    }
}

// --- who is who ---

PhysicsWorld::Impl::Party PhysicsWorld::Impl::PartyOf(const btCollisionObject& object) const {
    Party party;
    // A body's object stands for its solid parts together. Any other object belongs to a single
    // collider, and without a triggerOf body it counts as static.
    if (object.getUserIndex() == BodyKind) {
        auto* b = static_cast<BodySlot*>(object.getUserPointer());
        party.body = b;
        party.dynamic = !b->builtKinematic;
        party.layer = b->builtLayer;
    } else if (auto* c = static_cast<ColliderSlot*>(object.getUserPointer())) {
        party.body = c->triggerOf;
        party.trigger = c->signature.trigger;
        party.dynamic = c->triggerOf && !c->triggerOf->builtKinematic;
        party.layer = c->signature.layer;
    }
    return party;
}

// Pair filter for Bullet. It drops pairs where neither side has a body, pairs within the same
// body, and solid pairs where neither side is dynamic, such as a kinematic body against a static
// collider. A trigger needs a body on one side only, and that body may be kinematic. What is left
// is decided by the layer matrix.
bool PhysicsWorld::Impl::MayTouch(const btCollisionObject& x, const btCollisionObject& y) const {
    if (!x.getUserPointer() || !y.getUserPointer()) {
        return false;
    }
    Party a = PartyOf(x), b = PartyOf(y);
    if ((!a.body && !b.body) || a.body == b.body) {
        return false;
    }
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) {
        return false;
    }
    return owner.LayersCollide(a.layer, b.layer);
}

PhysicsWorld::Impl::ColliderSlot* PhysicsWorld::Impl::Resolve(const btCollisionObject* object, int index) {
    if (object->getUserIndex() == BodyKind) {
        auto* b = static_cast<BodySlot*>(object->getUserPointer());
        // The index picks the collider within a body made of several parts. An index outside the
        // list gives null, which callers must expect.
        return index >= 0 && index < static_cast<int>(b->parts.size()) ? b->parts[static_cast<size_t>(index)]
                                                                       : nullptr;
    }
    return static_cast<ColliderSlot*>(object->getUserPointer());
}

Rigidbody* PhysicsWorld::Impl::BodyOf(const ColliderSlot& c) {
    // A solid part names its body in `body`, a trigger in `triggerOf`; a static collider has
    // neither.
    BodySlot* b = c.body ? c.body : c.triggerOf;
    return b ? b->rigidbody : nullptr;
}

// --- the step ---

void PhysicsWorld::Impl::Prepare(float dt) {
    btVector3 gravity = ToBt(owner.gravity);
    for (auto& b : bodies) {
        Rigidbody& rb = *b->rigidbody;
        btRigidBody& body = *b->body;
        // Kept before the solver changes the velocity.
        rb.stepStartVelocity_ = rb.velocity_;
        if (b->builtKinematic) {
            if (rb.movePosition_ || rb.moveRotation_) {
                // The world pose alone: the step derives the sweep's velocity from it.
                body.setWorldTransform(Pose(rb.position(), rb.rotation()));
            }
            // The move requests stay set here, because WriteBack reads them to tell whether the
            // body moved.
            continue;
        }
        // A dynamic body is placed at the requested pose at once, and the request is used up
        // before the step.
        if (rb.movePosition_ || rb.moveRotation_) {
            body.setCenterOfMassTransform(Pose(rb.position(), rb.rotation()));
            rb.movePosition_.reset();
            rb.moveRotation_.reset();
        }
        RigidbodyConstraints k = rb.constraints_;
        btVector3 linear(HasConstraints(k, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                         HasConstraints(k, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                         HasConstraints(k, RigidbodyConstraints::FreezePositionZ) ? 0 : 1);
        btVector3 angular(HasConstraints(k, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                          HasConstraints(k, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                          HasConstraints(k, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1);
        // The factors stop the solver from pushing along frozen axes; multiplying the velocities
        // by them as well removes motion the body already had there.
        body.setLinearFactor(linear);
        body.setAngularFactor(angular);
        body.setLinearVelocity(ToBt(rb.velocity_) * linear);
        body.setAngularVelocity(ToBt(rb.angularVelocity_) * angular);
        body.setGravity(rb.useGravity_ ? gravity : btVector3(0, 0, 0));
        // Drag slows by 1 / (1 + drag * dt) per step; Bullet damps by (1 - d) ^ dt.
        auto damping = [dt](float drag) { return 1 - std::pow(1 + dt * drag, -1 / dt); };
        // With drag 1 and dt 0.02 the damping is 1 - 1.02 ^ -50, about 0.628, and Bullet's (1 -
        // 0.628) ^ 0.02 gives back 1 / 1.02.
        body.setDamping(damping(rb.drag_), damping(rb.angularDrag_));
        body.applyCentralForce(ToBt(rb.pendingForce_));
        // Gathered force acts for one step only.
        rb.pendingForce_ = Vector3::zero();
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& b : bodies) {
        Rigidbody& rb = *b->rigidbody;
        Transform& t = rb.transform();
        if (b->builtKinematic) {
            // A kinematic body without a request keeps the transform it has.
            if (!rb.movePosition_ && !rb.moveRotation_) {
                continue;
            }
            t.SetPositionAndRotation(rb.position(), rb.rotation());
            rb.movePosition_.reset();
            rb.moveRotation_.reset();
        } else {
            const btTransform& pose = b->body->getWorldTransform();
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            rb.velocity_ = FromBt(b->body->getLinearVelocity());
            rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
        }
        // Read back from the transform, not from Bullet: the pose may be rounded on its way
        // through, and later comparisons are exact.
        b->lastPosition = t.position();
        b->lastRotation = t.rotation();
    }
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    // All bits set: at the start every layer collides with every other.
    layerCollisions_.fill(~0u);
    Runtime::Current().AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    Runtime::Current().RemoveSystem(this);
}

PhysicsWorld& PhysicsWorld::Get() {
    return Runtime::Current().Local<PhysicsWorld>();
}

// Only makes the record; a second call for a registered collider does nothing. The order number
// grows with each registration.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.slot_) {
        return;
    }
    auto slot = std::make_unique<Impl::ColliderSlot>();
    slot->collider = &collider;
    slot->order = impl_->nextOrder++;
    collider.slot_ = slot.get();
    impl_->colliders.push_back(std::move(slot));
}

void PhysicsWorld::Remove(Collider& collider) {
    auto* slot = static_cast<Impl::ColliderSlot*>(collider.slot_);
    if (!slot) {
        return;
    }
    // Detached while the record still exists. The slot is cleared before the contacts are ended,
    // so a further Remove during that returns at once.
    impl_->Detach(*slot);
    collider.slot_ = nullptr;
    std::erase_if(impl_->colliders, [slot](const auto& c) { return c.get() == slot; });
    impl_->EndContactsOf(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.slot_) {
        return;
    }
    auto slot = std::make_unique<Impl::BodySlot>();
    slot->rigidbody = &body;
    slot->id = body.GetInstanceID();
    body.slot_ = slot.get();
    impl_->bodies.push_back(std::move(slot));
    HierarchyVersion::Bump(); // colliders at and below it now move with it
}

// Colliders that refer to this body's record are detached first, since the record is erased at the
// end. Their own records stay, so they remain registered. Clearing the slot and bumping the
// version make attachedRigidbody() search again and pass this body over.
void PhysicsWorld::Remove(Rigidbody& body) {
    auto* slot = static_cast<Impl::BodySlot*>(body.slot_);
    if (!slot) {
        return;
    }
    for (auto& c : impl_->colliders) {
        if (c->body == slot || c->triggerOf == slot) {
            impl_->Detach(*c);
        }
    }
    if (slot->body) {
        impl_->world.removeRigidBody(slot->body.get());
    }
    body.slot_ = nullptr;
    HierarchyVersion::Bump();
    std::erase_if(impl_->bodies, [slot](const auto& b) { return b.get() == slot; });
}

void PhysicsWorld::AfterFixedUpdate() {
    Step(Time::fixedDeltaTime());
}

void PhysicsWorld::Step(float seconds) {
    // Written this way round to turn away NaN as well as zero and negative lengths; Prepare
    // divides by the length.
    if (!(seconds > 0)) {
        return;
    }
    // The order matters. Prepare uses each record's Bullet body without a null check, so the
    // bodies must be in place after Sync. Contacts come last, when transforms and velocities
    // already hold the step's result.
    impl_->Sync();
    impl_->Prepare(seconds);
    // No substeps: exactly one step of the given length.
    impl_->world.stepSimulation(seconds, 0);
    impl_->WriteBack();
    impl_->ReportContacts();
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        return;
    }
    // Set in both directions to keep the matrix symmetric: ignoring 8 and 9 clears bit 9 of row 8
    // and bit 8 of row 9.
    auto set = [&](int a, int b) {
        layerCollisions_[static_cast<size_t>(a)] = ignore
                                                       ? layerCollisions_[static_cast<size_t>(a)] & ~(1u << b)
                                                       : layerCollisions_[static_cast<size_t>(a)] | (1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Pairs already found were filtered with the old matrix: find them all again.
    for (auto& c : impl_->colliders) {
        impl_->Detach(*c);
    }
    for (auto& b : impl_->bodies) {
        // Marks the bodies too, as their solid parts have just been detached.
        b->dirty = true;
    }
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    // Row layer1, bit layer2. Masking with 31 keeps both in range, so an index of 32 reads as
    // layer 0.
    return layerCollisions_[static_cast<size_t>(layer1 & 31)] >> (layer2 & 31) & 1u;
}

} // namespace Engine
