/*
 * Turns Bullet's contact manifolds into enter, stay and exit reports for both colliders of a pair.
 * Touches gathers the present contacts by pair, ReportContacts compares them with the remembered
 * pairs, and Raise delivers the outcome to each side. The pairs map is the shared state: it is
 * brought up to date before handlers run, since a handler may end contacts through EndContactsOf
 * while reports are still being delivered.
 */
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/transform/Transform.h"

namespace Engine {

// --- contact reports ---

std::map<PhysicsWorld::Impl::PairKey, PhysicsWorld::Impl::Touch> PhysicsWorld::Impl::Touches() {
    std::map<PairKey, Touch> touches;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Resolved point by point, because one manifold of a compound body can mix points of
            // different child colliders.
            ColliderSlot* c0 = Resolve(m->getBody0(), p.m_index0);
            ColliderSlot* c1 = Resolve(m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1 || !owner.LayersCollide(c0->signature.layer, c1->signature.layer)) {
                continue;
            }
            bool trigger = c0->signature.trigger || c1->signature.trigger;
            if (trigger && p.getDistance() > 0) {
                continue; // triggers report overlaps only
            }
            // Lower id first gives a pair one key whichever way round Bullet holds it. With id 9
            // on body 0 and id 4 on body 1, swap is true, a is 4, the key is {4, 9}, and the
            // normal, which points towards 9, is negated to point towards a.
            bool swap = c0->collider->GetInstanceID() > c1->collider->GetInstanceID();
            ColliderSlot* a = swap ? c1 : c0;
            ColliderSlot* b = swap ? c0 : c1;
            Touch& touch = touches[{a->collider->GetInstanceID(), b->collider->GetInstanceID()}];
            touch.a = a;
            touch.b = b;
            // The map entry made above is all a trigger pair needs; it gets no contact points or
            // impulse.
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

// Contacts and impulse come in as the first collider of the pair sees them; flip turns them round
// for the second one's report.
Collision PhysicsWorld::Impl::ReportFor(Collider& self, Collider& other,
                                        const std::vector<ContactPoint>& contacts, const Vector3& impulse,
                                        bool flip) {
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
    // A side without a rigid body counts as standing still: an own velocity of (3, 0, 0) against a
    // static collider gives (-3, 0, 0).
    Vector3 ownVelocity = own ? own->stepStartVelocity_ : Vector3::zero();
    Vector3 otherVelocity = report.rigidbody ? report.rigidbody->stepStartVelocity_ : Vector3::zero();
    report.relativeVelocity = otherVelocity - ownVelocity;
    return report;
}

void PhysicsWorld::Impl::Raise(ContactReceivers::Phase phase, Collider& a, Collider& b, bool trigger,
                               const std::vector<ContactPoint>& contacts, const Vector3& impulse) {
    ContactReceivers toA(a, a.attachedRigidbody());
    ContactReceivers toB(b, b.attachedRigidbody());
    if (trigger) {
        Ref<Collider> refA(&a), refB(&b);
        toA.Deliver(phase, refB.Get());
        toB.Deliver(phase, refA.Get());
        return;
    }
    // Both reports are filled before the first delivery, so their velocities are read before a
    // handler can run.
    Collision forA = ReportFor(a, b, contacts, impulse, false);
    Collision forB = ReportFor(b, a, contacts, impulse, true);
    toA.Deliver(phase, forA);
    toB.Deliver(phase, forB);
}

void PhysicsWorld::Impl::ReportContacts() {
    struct Event {
        ContactReceivers::Phase phase;
        PairKey key;
        Ref<Collider> a, b;
        bool trigger;
        std::vector<ContactPoint> contacts;
        Vector3 impulse;
    };
    // Events are queued before any is raised. With remembered pairs {4, 9} and {4, 12} and touches
    // {4, 9} and {7, 9}, the queue is Stay for {4, 9}, Enter for {7, 9}, then Exit for {4, 12}.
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

// Pairs leave the map before their exits are raised: a handler can lead back here and erase
// entries, which must not happen during the walk. It also keeps the next ReportContacts from
// raising the same exit again.
void PhysicsWorld::Impl::EndContactsOf(Collider& collider) {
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

} // namespace Engine
