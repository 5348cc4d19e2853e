#pragma once

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

#include <exception>
#include <string>

namespace Engine {

// Delivery of UI events to the components of an object that implement a handler interface (only
// components that are enabled on an active object receive them). An exception escaping a handler
// is logged as an error and delivery goes on.
class ExecuteEvents {
public:
    // Calls `call(handler)` on each handler of type H on `target`; true when there was one.
    template <class H, class F> static bool Execute(GameObject* target, F&& call) {
        if (!target) {
            return false;
        }
        std::vector<Ref<Component>> receivers;
        for (const auto& c : target->components()) {
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) {
                receivers.emplace_back(c.get());
            }
        }
        for (auto& ref : receivers) {
            Component* c = ref.Get();
            if (!c || !c->IsActiveAndEnabled()) {
                continue;
            }
            try {
                call(*dynamic_cast<H*>(c));
            } catch (const std::exception& e) {
                Log::Error("Exception in " + c->GetType().FullName() + " event handler: " + e.what());
            } catch (...) {
                Log::Error("Exception in " + c->GetType().FullName() + " event handler: unknown exception");
            }
        }
        return !receivers.empty();
    }

    template <class H> static bool CanHandle(const GameObject* object) {
        for (const auto& c : object->components()) {
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    // `root` or its nearest ancestor with a handler of type H.
    template <class H> static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* o = root; o; o = o->parent()) {
            if (CanHandle<H>(o)) {
                return o;
            }
        }
        return nullptr;
    }

    // Executes on the first object from `root` up that handles H; answers that object.
    template <class H, class F> static GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
        GameObject* handler = GetEventHandler<H>(root);
        Execute<H>(handler, call);
        return handler;
    }
};

} // namespace Engine
