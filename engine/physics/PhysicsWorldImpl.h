#pragma once

#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/ContactReceivers.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <map>

namespace Engine {

// Engine-internal: the Bullet side of the physics world, for the physics world's sources only.
struct PhysicsWorld::Impl {
    enum SlotKind { ColliderKind = 0, BodyKind = 1 };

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
        // What the cheap look of a sync compares: the shape before scale, and the transform
        // count the collider was last looked at under.
        ColliderShape unscaled;
        uint64_t syncedAt = 0;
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
        uint64_t syncedAt = 0; // the transform count its pose was last looked at under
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

    explicit Impl(PhysicsWorld& owner_);
    ~Impl();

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
    // The hierarchy count of the last sync: a move of it sends the next sync over everything.
    uint64_t syncedHierarchy = 0;
    std::vector<ColliderSlot*> toPlace;      // scratch of a sync
    std::vector<btCollisionObject*> moved;   //

    // --- who is who ---

    Party PartyOf(const btCollisionObject& object) const;

    // Contacts need a rigid body on one side, a dynamic one between two solids, and layers that
    // collide; the parts of one body never touch each other.
    bool MayTouch(const btCollisionObject& x, const btCollisionObject& y) const;

    // The collider behind a Bullet object and a compound child index.
    static ColliderSlot* Resolve(const btCollisionObject* object, int index);

    static Rigidbody* BodyOf(const ColliderSlot& c);

    // --- keeping the Bullet objects in line with the components ---

    Signature SignatureOf(const ColliderSlot& slot, const BodySlot* body) const;
    static btTransform PartPose(const ColliderSlot& c);
    void Detach(ColliderSlot& c);
    void Build(ColliderSlot& c, BodySlot* body);
    void PlaceStandalone(ColliderSlot& c);
    void Rebuild(BodySlot& b);
    // Whether nothing the collider's Bullet form is made from has changed since it was built or
    // last looked at (its transforms and their parents', its shape, trigger flag and layer); a
    // change of the hierarchy is looked for by the caller.
    bool UnchangedSinceSync(const ColliderSlot& c) const;
    // Brings the Bullet objects in line with the components before a step or a query. Only what
    // changed since the last sync is looked at: the colliders and bodies whose transforms (or a
    // parent's) were written since, and the standalone objects those move. After a change of
    // the hierarchy, or once a Bullet object had to be built, everything is, as the first time.
    void Sync();

    // --- the step ---

    void Prepare(float dt);
    void WriteBack();

    // --- contact reports ---

    std::map<PairKey, Touch> Touches();
    static Collision ReportFor(Collider& self, Collider& other, const std::vector<ContactPoint>& contacts,
                               const Vector3& impulse, bool flip);

    // Both sides hear the report, each about the other.
    static void Raise(ContactReceivers::Phase phase, Collider& a, Collider& b, bool trigger,
                      const std::vector<ContactPoint>& contacts, const Vector3& impulse);

    void ReportContacts();
    void EndContactsOf(Collider& collider);

    // --- queries ---

    bool Accepts(const ColliderSlot& c, Query query) const;

    // How far a ray from `origin` may need to go to leave everything in the world.
    float Reach(const Vector3& origin) const;

    static RaycastHit HitOn(ColliderSlot& c, const Vector3& point, const Vector3& normal, float distance);
};

} // namespace Engine
