#include "engine/physics/ContactReceivers.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <exception>

namespace Engine {
namespace {

template <class F> void Call(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + component.GetType().FullName() + "." + hook + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + component.GetType().FullName() + "." + hook + ": unknown exception");
    }
}

} // namespace

ContactReceivers::ContactReceivers(const Collider& collider, const Rigidbody* body) {
    auto take = [this](const GameObject& object) {
        for (const auto& component : object.components()) {
            components_.emplace_back(component.get());
        }
    };
    take(*collider.gameObject());
    if (body && body->gameObject() != collider.gameObject()) {
        take(*body->gameObject());
    }
}

void ContactReceivers::Deliver(Phase phase, const Collision& collision) const {
    static constexpr const char* names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    for (const auto& ref : components_) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) {
            continue;
        }
        Call(*c, names[static_cast<int>(phase)], [&] {
            switch (phase) {
            case Phase::Enter:
                c->OnCollisionEnter(collision);
                break;
            case Phase::Stay:
                c->OnCollisionStay(collision);
                break;
            case Phase::Exit:
                c->OnCollisionExit(collision);
                break;
            }
        });
    }
}

void ContactReceivers::Deliver(Phase phase, Collider* other) const {
    static constexpr const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    for (const auto& ref : components_) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) {
            continue;
        }
        Call(*c, names[static_cast<int>(phase)], [&] {
            switch (phase) {
            case Phase::Enter:
                c->OnTriggerEnter(other);
                break;
            case Phase::Stay:
                c->OnTriggerStay(other);
                break;
            case Phase::Exit:
                c->OnTriggerExit(other);
                break;
            }
        });
    }
}

} // namespace Engine
