/*
 * Turns the engine's solid and trigger contact callbacks into ColliderInfo records and raises them
 * on ColliderEvents. The six callbacks differ only in the contact kind and state they pass on;
 * RaiseCollision and RaiseTrigger each fill in the record for their kind, and both end in Raise.
 * Receivers read the result through the accessors, which answer for both kinds.
 */
#include "gameplay/movement/ColliderTriggerFasade.h"

#include "core/events/values/EventPropagator.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/transform/Transform.h"

using State = ColliderTriggerFasade::ColliderInfo::CollisionState;
using Kind = ColliderTriggerFasade::ColliderInfo::CollisionType;

Engine::GameObject* ColliderTriggerFasade::ColliderInfo::CollideWith() const {
    // A trigger record has no report, so it falls through to OtherCollider. So does a solid
    // contact whose report has no transform, although RaiseCollision does not fill in
    // OtherCollider.
    if (Collision && Collision->transform) {
        return Collision->transform->gameObject();
    }
    Engine::Collider* other = OtherCollider.Get();
    return other ? other->gameObject() : nullptr;
}

Engine::Vector3 ColliderTriggerFasade::ColliderInfo::CollidePoint() const {
    // The tests run left to right, so the report is read only once it is known to exist, and
    // front() only on a non-empty contact list.
    return Type == Kind::Trigger || !Collision || Collision->contacts.empty()
               ? Engine::Vector3::zero()
               : Collision->contacts.front().point;
}

Engine::Vector3 ColliderTriggerFasade::ColliderInfo::ColideNormal() const {
    return Type == Kind::Trigger || !Collision || Collision->contacts.empty()
               ? Engine::Vector3::zero()
               : Collision->contacts.front().normal;
}

void ColliderTriggerFasade::RaiseCollision(const Engine::Collision& collision,
                                           ColliderInfo::CollisionState state) {
    auto info = std::make_shared<ColliderInfo>();
    info->RaiseCollider = OwnCollider;
    info->Collision = collision;
    info->Type = Kind::Collider;
    info->State = state;
    Raise(std::move(info));
}

void ColliderTriggerFasade::RaiseTrigger(Engine::Collider* other, ColliderInfo::CollisionState state) {
    // Collision stays empty here, which sends CollideWith to OtherCollider.
    auto info = std::make_shared<ColliderInfo>();
    info->RaiseCollider = OwnCollider;
    info->OtherCollider = other;
    info->Type = Kind::Trigger;
    info->State = state;
    Raise(std::move(info));
}

void ColliderTriggerFasade::Raise(std::shared_ptr<ColliderInfo> info) {
    // Without an event asset the contact is dropped.
    if (ColliderEvents) {
        ColliderEvents->RaiseEvent(std::move(info));
    }
}

void ColliderTriggerFasade::OnCollisionEnter(const Engine::Collision& collision) {
    RaiseCollision(collision, State::Enter);
}
void ColliderTriggerFasade::OnCollisionStay(const Engine::Collision& collision) {
    RaiseCollision(collision, State::Stay);
}
void ColliderTriggerFasade::OnCollisionExit(const Engine::Collision& collision) {
    RaiseCollision(collision, State::Exit);
}
void ColliderTriggerFasade::OnTriggerEnter(Engine::Collider* other) {
    RaiseTrigger(other, State::Enter);
}
void ColliderTriggerFasade::OnTriggerStay(Engine::Collider* other) {
    RaiseTrigger(other, State::Stay);
}
void ColliderTriggerFasade::OnTriggerExit(Engine::Collider* other) {
    RaiseTrigger(other, State::Exit);
}
