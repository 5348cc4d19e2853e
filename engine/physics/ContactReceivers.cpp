/*
 * Delivers one contact report to the components on the objects of one side of a contact. The
 * constructor gathers weakly checked references to them, and both Deliver overloads pick a hook by
 * phase and run it through Each. Each checks every reference again just before its call, so a
 * component that has gone or been disabled since the gathering is passed over.
 */
#include "engine/physics/ContactReceivers.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <exception>

namespace Engine {
namespace {

// Calls `call` on every receiver that is enabled on an active object; an exception escaping one
// is logged and the others still hear the report.
template <class F> void Each(const std::vector<Ref<Component>>& components, const char* hook, F&& call) {
    for (const auto& ref : components) {
        // Looked up per call because an earlier handler may have disabled or destroyed this
        // component.
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            call(*component);
        } catch (const std::exception& e) {
            Log::Error("Exception in " + component->GetType().FullName() + "." + hook + ": " + e.what());
        } catch (...) {
            Log::Error("Exception in " + component->GetType().FullName() + "." + hook +
                       ": unknown exception");
        }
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
    // A body on the collider's own object adds nothing here; otherwise its components would hear
    // each report twice.
    if (body && body->gameObject() != collider.gameObject()) {
        take(*body->gameObject());
    }
}

void ContactReceivers::Deliver(Phase phase, const Collision& collision) const {
    // Indexed by the phase's number, so both tables must keep the order of Phase: Enter, Stay,
    // Exit.
    static constexpr const char* names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    static constexpr void (Component::*hooks[])(const Collision&) = {
        &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    int index = static_cast<int>(phase);
    auto hook = hooks[index];
    Each(components_, names[index], [&collision, hook](Component& c) { (c.*hook)(collision); });
}

void ContactReceivers::Deliver(Phase phase, Collider* other) const {
    // The same order rule holds for these tables.
    static constexpr const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static constexpr void (Component::*hooks[])(Collider*) = {
        &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    int index = static_cast<int>(phase);
    auto hook = hooks[index];
    Each(components_, names[index], [other, hook](Component& c) { (c.*hook)(other); });
}

} // namespace Engine
