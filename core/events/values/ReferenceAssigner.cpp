/*
 * Publishes a component found in this object's tree through a shared asset, so its users need no
 * direct link.
 */
#include "core/events/values/ReferenceAssigner.h"

#include "engine/object/GameObject.h"

#include <stdexcept>

void ReferenceAssigner::OnEnable() {
    if (!Reference) {
        throw std::logic_error("ReferenceAssigner on " + gameObject()->GetName() + " has no reference asset");
    }
    Engine::Component* found = nullptr;
    if (Type) {
        for (Engine::Component* component : gameObject()->GetComponentsInChildren<Engine::Component>()) {
            if (Type->IsInstance(component)) {
                found = component;
                break;
            }
        }
    }
    // Runs without a match or a chosen Type too: the null clears an earlier reference and
    // notifies.
    Reference->SetValue(found);
}
