#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/physics/Collision.h"

#include <memory>
#include <optional>

class EventPropagator;
namespace Engine {
class Collider;
class GameObject;
} // namespace Engine

// Sits on a weapon model's collider and relays every contact of it, as a ColliderInfo, to an event
// asset, so that the attack controller hears the contacts of a model it did not make.
class ColliderTriggerFasade : public Engine::Component {
public:
    // One contact of the relaying collider.
    class ColliderInfo : public Engine::Object {
    public:
        enum class CollisionType { Collider = 0, Trigger = 1 };
        enum class CollisionState { Enter = 0, Stay = 1, Exit = 2 };

        Engine::Ref<Engine::Collider> RaiseCollider;
        // The physics report of a solid contact; none for a trigger contact.
        std::optional<Engine::Collision> Collision;
        // The other collider of a trigger contact.
        Engine::Ref<Engine::Collider> OtherCollider;
        CollisionType Type = CollisionType::Collider;
        CollisionState State = CollisionState::Enter;

        // The object of the report's transform, else the other collider's object, else null.
        Engine::GameObject* CollideWith() const;
        // Zero for a trigger contact (or a report without contact points), else the first contact's.
        Engine::Vector3 CollidePoint() const;
        Engine::Vector3 ColideNormal() const;
    };

    std::shared_ptr<EventPropagator> ColliderEvents;
    Engine::Ref<Engine::Collider> OwnCollider;

    void RaiseCollision(const Engine::Collision& collision, ColliderInfo::CollisionState state);
    void RaiseTrigger(Engine::Collider* other, ColliderInfo::CollisionState state);

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    void Raise(std::shared_ptr<ColliderInfo> info);
};
