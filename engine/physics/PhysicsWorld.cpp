#include "engine/physics/PhysicsWorld.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactReceivers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <map>
#include <set>

namespace Engine {
namespace {

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// Bitwise-exact comparisons: a pose the step wrote and read back compares equal to itself only.
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    constexpr float smallest = 1e-4f;
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        btVector3 half = ToBt(s.halfExtents);
        half.setMax(btVector3(smallest, smallest, smallest));
        auto box = std::make_unique<btBoxShape>(half);
        // The margin lies inside the box; keep it small next to thin boxes.
        box->setMargin(std::min(0.04f, half.minAxis() == 0 ? half.x() * 0.2f : half[half.minAxis()] * 0.2f));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(s.radius, smallest));
    case ColliderShape::Kind::Capsule: {
        float radius = std::max(s.radius, smallest);
        float cylinder = std::max(0.0f, s.height - 2 * radius);
        if (s.direction == 0) {
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        }
        if (s.direction == 2) {
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        }
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    }
    return nullptr;
}

enum SlotKind { ColliderKind = 0, BodyKind = 1 };

} // namespace

struct PhysicsWorld::Impl {
    struct BodySlot;

    // What a collider's Bullet form is made from; any change rebuilds it.
    struct Signature {
        uint64_t body = 0; // instance id of the rigid body it belongs to, 0 for none
        bool trigger = false;
        ColliderShape shape;
        int layer = 0;
        Vector3 position;    // pose in the body's frame (with a body)
        Quaternion rotation; //
        bool operator==(const Signature& o) const {
            return body == o.body && trigger == o.trigger && shape == o.shape && layer == o.layer &&
                   Same(position, o.position) && Same(rotation, o.rotation);
        }
    };

    struct ColliderSlot {
        Collider* collider = nullptr;
        uint64_t order = 0; // when it was enabled
        bool built = false;
        Signature signature;
        std::unique_ptr<btCollisionShape> shape;
        BodySlot* body = nullptr;      // a solid part of this body's compound
        BodySlot* triggerOf = nullptr; // a trigger following this body
        // Standalone form (static colliders and triggers): the shape at its centre offset.
        std::unique_ptr<btCompoundShape> holder;
        std::unique_ptr<btCollisionObject> object;
    };

    struct BodySlot {
        Rigidbody* rigidbody = nullptr;
        uint64_t id = 0;
        bool dirty = true;
        float builtMass = 0;
        bool builtKinematic = false;
        int builtLayer = 0;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        std::vector<ColliderSlot*> parts; // compound child index -> collider
        bool placed = false;
        Vector3 lastPosition;
        Quaternion lastRotation;
    };

    // Who a Bullet object stands for, for the pair filter.
    struct Party {
        BodySlot* body = nullptr;
        bool trigger = false;
        bool dynamic = false;
        int layer = 0;
    };

    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->MayTouch(*static_cast<btCollisionObject*>(p0->m_clientObject),
                                  *static_cast<btCollisionObject*>(p1->m_clientObject));
        }
    };

    // A pair of colliders in contact, the lower instance id first.
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
    };
    struct Touch {
        ColliderSlot* a = nullptr;
        ColliderSlot* b = nullptr;
        std::vector<ContactPoint> contacts; // normals towards a
        Vector3 impulse;                    // on a
    };

    explicit Impl(PhysicsWorld& owner_) : owner(owner_) {
        filter.impl = this;
        world.setGravity(btVector3(0, 0, 0));
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    ~Impl() {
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

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<std::unique_ptr<ColliderSlot>> colliders; // in the order they were enabled
    std::vector<std::unique_ptr<BodySlot>> bodies;
    uint64_t nextOrder = 0;
    std::map<PairKey, Pair> pairs;

    // --- who is who ---

    Party PartyOf(const btCollisionObject& object) const {
        Party party;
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

    // Contacts need a rigid body on one side, a dynamic one between two solids, and layers that
    // collide; the parts of one body never touch each other.
    bool MayTouch(const btCollisionObject& x, const btCollisionObject& y) const {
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

    // The collider behind a Bullet object and a compound child index.
    static ColliderSlot* Resolve(const btCollisionObject* object, int index) {
        if (object->getUserIndex() == BodyKind) {
            auto* b = static_cast<BodySlot*>(object->getUserPointer());
            return index >= 0 && index < static_cast<int>(b->parts.size())
                       ? b->parts[static_cast<size_t>(index)]
                       : nullptr;
        }
        return static_cast<ColliderSlot*>(object->getUserPointer());
    }

    static Rigidbody* BodyOf(const ColliderSlot& c) {
        BodySlot* b = c.body ? c.body : c.triggerOf;
        return b ? b->rigidbody : nullptr;
    }

    // --- keeping the Bullet objects in line with the components ---

    Signature SignatureOf(const ColliderSlot& slot, const BodySlot* body) const {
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
            for (GameObject* o = c.gameObject(); o && o != top; o = o->parent()) {
                const Transform& t = o->transform();
                s.position =
                    t.localRotation() * Vector3::Scale(t.localScale(), s.position) + t.localPosition();
                s.rotation = t.localRotation() * s.rotation;
            }
            for (GameObject* o = top; o; o = o->parent()) {
                s.position = Vector3::Scale(o->transform().localScale(), s.position);
            }
        }
        return s;
    }

    static btTransform PartPose(const ColliderSlot& c) {
        const Signature& s = c.signature;
        return btTransform(ToBt(s.rotation), ToBt(s.position + s.rotation * s.shape.center));
    }

    void Detach(ColliderSlot& c) {
        if (c.body) {
            c.body->dirty = true;
            c.body = nullptr;
        }
        if (c.object) {
            world.removeCollisionObject(c.object.get());
            c.object.reset();
            c.holder.reset();
        }
        c.triggerOf = nullptr;
        c.built = false;
    }

    void Build(ColliderSlot& c, BodySlot* body) {
        c.signature = SignatureOf(c, body);
        c.shape = MakeShape(c.signature.shape);
        c.built = true;
        if (body && !c.signature.trigger) {
            c.body = body;
            body->dirty = true;
            return;
        }
        c.triggerOf = body;
        c.holder = std::make_unique<btCompoundShape>();
        c.holder->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(c.signature.shape.center)),
                                c.shape.get());
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.holder.get());
        c.object->setUserPointer(&c);
        c.object->setUserIndex(ColliderKind);
        int flags = c.object->getCollisionFlags();
        if (c.signature.trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        c.object->setCollisionFlags(
            flags | (body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
        c.object->forceActivationState(DISABLE_DEACTIVATION);
        PlaceStandalone(c);
        world.addCollisionObject(c.object.get());
    }

    void PlaceStandalone(ColliderSlot& c) {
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

    void Rebuild(BodySlot& b) {
        Rigidbody& rb = *b.rigidbody;
        if (b.body) {
            world.removeRigidBody(b.body.get());
        }
        b.parts.clear();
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
            if (mass > 0 && !(inertia[i] > 0)) {
                inertia[i] = mass / 6; // a unit cube's, for bodies without solid parts
            }
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(&b);
        body->setUserIndex(BodyKind);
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
        body->forceActivationState(DISABLE_DEACTIVATION);
        b.body = std::move(body);
        b.compound = std::move(compound);
        b.dirty = false;
    }

    void Sync() {
        for (auto& c : colliders) {
            Rigidbody* rb = c->collider->attachedRigidbody();
            BodySlot* body = rb ? static_cast<BodySlot*>(rb->slot_) : nullptr;
            if (c->built && SignatureOf(*c, body) == c->signature) {
                continue;
            }
            Detach(*c);
            Build(*c, body);
        }
        for (auto& b : bodies) {
            Rigidbody& rb = *b->rigidbody;
            if (b->dirty || b->builtMass != rb.mass() || b->builtKinematic != rb.isKinematic() ||
                b->builtLayer != rb.gameObject()->layer) {
                Rebuild(*b);
                continue;
            }
            const Transform& t = rb.transform();
            Vector3 p = t.position();
            Quaternion q = t.rotation();
            if (!Same(p, b->lastPosition) || !Same(q, b->lastRotation)) {
                b->body->setCenterOfMassTransform(Pose(p, q));
                b->lastPosition = p;
                b->lastRotation = q;
            }
        }
        for (auto& c : colliders) {
            if (c->object) {
                PlaceStandalone(*c);
            }
        }
        world.updateAabbs();
    }

    // --- the step ---

    void Prepare(float dt) {
        btVector3 gravity = ToBt(owner.gravity);
        for (auto& b : bodies) {
            Rigidbody& rb = *b->rigidbody;
            btRigidBody& body = *b->body;
            rb.stepStartVelocity_ = rb.velocity_;
            if (b->builtKinematic) {
                if (rb.movePosition_ || rb.moveRotation_) {
                    // The world pose alone: the step derives the sweep's velocity from it.
                    body.setWorldTransform(Pose(rb.position(), rb.rotation()));
                }
                continue;
            }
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
            body.setLinearFactor(linear);
            body.setAngularFactor(angular);
            body.setLinearVelocity(ToBt(rb.velocity_) * linear);
            body.setAngularVelocity(ToBt(rb.angularVelocity_) * angular);
            body.setGravity(rb.useGravity_ ? gravity : btVector3(0, 0, 0));
            // Drag slows by 1 / (1 + drag * dt) per step; Bullet damps by (1 - d) ^ dt.
            auto damping = [dt](float drag) { return 1 - std::pow(1 + dt * drag, -1 / dt); };
            body.setDamping(damping(rb.drag_), damping(rb.angularDrag_));
            body.applyCentralForce(ToBt(rb.pendingForce_));
            rb.pendingForce_ = Vector3::zero();
        }
    }

    void WriteBack() {
        for (auto& b : bodies) {
            Rigidbody& rb = *b->rigidbody;
            Transform& t = rb.transform();
            if (b->builtKinematic) {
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
            b->lastPosition = t.position();
            b->lastRotation = t.rotation();
        }
    }

    // --- contact reports ---

    std::map<PairKey, Touch> Touches() {
        std::map<PairKey, Touch> touches;
        int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                ColliderSlot* c0 = Resolve(m->getBody0(), p.m_index0);
                ColliderSlot* c1 = Resolve(m->getBody1(), p.m_index1);
                if (!c0 || !c1 || c0 == c1 ||
                    !owner.LayersCollide(c0->signature.layer, c1->signature.layer)) {
                    continue;
                }
                bool trigger = c0->signature.trigger || c1->signature.trigger;
                if (trigger && p.getDistance() > 0) {
                    continue; // triggers report overlaps only
                }
                bool swap = c0->collider->GetInstanceID() > c1->collider->GetInstanceID();
                ColliderSlot* a = swap ? c1 : c0;
                ColliderSlot* b = swap ? c0 : c1;
                Touch& touch = touches[{a->collider->GetInstanceID(), b->collider->GetInstanceID()}];
                touch.a = a;
                touch.b = b;
                if (trigger) {
                    continue;
                }
                // Bullet's normal on body 1 points towards body 0.
                Vector3 normal = FromBt(p.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
                ContactPoint contact;
                contact.point = FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
                contact.normal = normal;
                contact.thisCollider = a->collider;
                contact.otherCollider = b->collider;
                contact.separation = p.getDistance();
                touch.contacts.push_back(contact);
                touch.impulse += normal * p.getAppliedImpulse();
            }
        }
        return touches;
    }

    static Collision ReportFor(Collider& self, Collider& other, const std::vector<ContactPoint>& contacts,
                               const Vector3& impulse, bool flip) {
        Collision report;
        report.collider = &other;
        report.rigidbody = other.attachedRigidbody();
        report.transform = report.rigidbody ? &report.rigidbody->transform() : &other.transform();
        report.gameObject = report.transform->gameObject();
        for (ContactPoint contact : contacts) {
            if (flip) {
                contact.normal = -contact.normal;
                std::swap(contact.thisCollider, contact.otherCollider);
            }
            report.contacts.push_back(contact);
        }
        report.impulse = flip ? -impulse : impulse;
        Rigidbody* own = self.attachedRigidbody();
        Vector3 ownVelocity = own ? own->stepStartVelocity_ : Vector3::zero();
        Vector3 otherVelocity = report.rigidbody ? report.rigidbody->stepStartVelocity_ : Vector3::zero();
        report.relativeVelocity = otherVelocity - ownVelocity;
        return report;
    }

    // Both sides hear the report, each about the other.
    static void Raise(ContactReceivers::Phase phase, Collider& a, Collider& b, bool trigger,
                      const std::vector<ContactPoint>& contacts, const Vector3& impulse) {
        ContactReceivers toA(a, a.attachedRigidbody());
        ContactReceivers toB(b, b.attachedRigidbody());
        if (trigger) {
            Ref<Collider> refA(&a), refB(&b);
            toA.Deliver(phase, refB.Get());
            toB.Deliver(phase, refA.Get());
            return;
        }
        Collision forA = ReportFor(a, b, contacts, impulse, false);
        Collision forB = ReportFor(b, a, contacts, impulse, true);
        toA.Deliver(phase, forA);
        toB.Deliver(phase, forB);
    }

    void ReportContacts() {
        struct Event {
            ContactReceivers::Phase phase;
            PairKey key;
            Ref<Collider> a, b;
            bool trigger;
            std::vector<ContactPoint> contacts;
            Vector3 impulse;
        };
        std::vector<Event> events;
        std::map<PairKey, Pair> now;
        for (auto& [key, touch] : Touches()) {
            bool trigger = touch.a->signature.trigger || touch.b->signature.trigger;
            auto phase = pairs.count(key) ? ContactReceivers::Phase::Stay : ContactReceivers::Phase::Enter;
            events.push_back({phase, key, touch.a->collider, touch.b->collider, trigger,
                              std::move(touch.contacts), touch.impulse});
            now[key] = {touch.a->collider, touch.b->collider, trigger};
        }
        for (auto& [key, pair] : pairs) {
            if (!now.count(key)) {
                events.push_back({ContactReceivers::Phase::Exit, key, pair.a, pair.b, pair.trigger, {}, {}});
            }
        }
        pairs = std::move(now);
        for (auto& e : events) {
            Collider* a = e.a.Get();
            Collider* b = e.b.Get();
            // A handler may have ended a contact (its exit is raised then) or freed a collider.
            if (!a || !b || (e.phase != ContactReceivers::Phase::Exit && !pairs.count(e.key))) {
                continue;
            }
            Raise(e.phase, *a, *b, e.trigger, e.contacts, e.impulse);
        }
    }

    void EndContactsOf(Collider& collider) {
        std::vector<Pair> ended;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->second.a.Get() == &collider || it->second.b.Get() == &collider) {
                ended.push_back(it->second);
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& pair : ended) {
            if (Collider* a = pair.a.Get(), *b = pair.b.Get(); a && b) {
                Raise(ContactReceivers::Phase::Exit, *a, *b, pair.trigger, {}, {});
            }
        }
    }

    // --- queries ---

    bool Accepts(const ColliderSlot& c, Query query) const {
        if (!(static_cast<uint32_t>(query.layerMask) >> (c.signature.layer & 31) & 1u)) {
            return false;
        }
        if (!c.signature.trigger) {
            return true;
        }
        return query.triggers == QueryTriggerInteraction::Collide ||
               (query.triggers == QueryTriggerInteraction::UseGlobal && owner.queriesHitTriggers);
    }

    // How far a ray from `origin` may need to go to leave everything in the world.
    float Reach(const Vector3& origin) const {
        btVector3 low, high;
        broadphase.getBroadphaseAabb(low, high);
        btVector3 from = ToBt(origin);
        btVector3 far((from.x() - low.x() > high.x() - from.x()) ? low.x() : high.x(),
                      (from.y() - low.y() > high.y() - from.y()) ? low.y() : high.y(),
                      (from.z() - low.z() > high.z() - from.z()) ? low.z() : high.z());
        return (far - from).length() + 1;
    }

    static RaycastHit HitOn(ColliderSlot& c, const Vector3& point, const Vector3& normal, float distance) {
        RaycastHit hit;
        hit.point = point;
        hit.normal = normal.normalized();
        hit.distance = distance;
        hit.collider = c.collider;
        hit.rigidbody = BodyOf(c);
        hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.collider->transform();
        return hit;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {
    layerCollisions_.fill(~0u);
    Runtime::Current().AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
    Runtime::Current().RemoveSystem(this);
}

PhysicsWorld& PhysicsWorld::Get() {
    return Runtime::Current().Local<PhysicsWorld>();
}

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
}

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
    std::erase_if(impl_->bodies, [slot](const auto& b) { return b.get() == slot; });
}

void PhysicsWorld::AfterFixedUpdate() {
    Step(Time::fixedDeltaTime());
}

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0)) {
        return;
    }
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
        b->dirty = true;
    }
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return layerCollisions_[static_cast<size_t>(layer1 & 31)] >> (layer2 & 31) & 1u;
}

std::vector<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                              float maxDistance, Query query) {
    Vector3 unit = direction.normalized();
    if (unit == Vector3::zero() || !(maxDistance > 0)) {
        return {};
    }
    impl_->Sync();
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
    return Impl::HitOn(*callback.slot, callback.point, callback.normal,
                       callback.m_closestHitFraction * length);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, Query query) {
    if (radius < 0) {
        return {};
    }
    impl_->Sync();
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
            bool probeFirst = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            Impl::ColliderSlot* c = Impl::Resolve(other, probeFirst ? index1 : index0);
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
    std::sort(slots.begin(), slots.end(), [](auto* x, auto* y) { return x->order < y->order; });
    std::vector<Collider*> colliders;
    for (auto* slot : slots) {
        colliders.push_back(slot->collider);
    }
    return colliders;
}

} // namespace Engine
