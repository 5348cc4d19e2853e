/*
 * Delays an action through a routine on a component, and clears a transform's children.
 */
#include "utilities/extensions/BehaviourExtensions.h"

#include "engine/object/GameObject.h"

namespace Common::Utils::BehaviourExtensions {

// The action is taken by value so that the routine owns it across the wait.
Engine::Routine ExecuteAfterTime(std::function<void()> theDelegate, float time) {
    co_await Engine::WaitForSeconds(time);
    theDelegate();
}

void Invoke(Engine::Component& me, std::function<void()> theDelegate, float time) {
    me.StartRoutine(ExecuteAfterTime(std::move(theDelegate), time));
}

void DeleteChildren(Engine::Transform& parent) {
    // Counting down keeps the remaining indices valid even if a child leaves the list.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        Engine::Destroy(parent.GetChild(i)->gameObject());
    }
}

void DeleteChildren(Engine::Component& me) {
    DeleteChildren(me.transform());
}

void DeleteChildren(Engine::Component&, Engine::Transform& parent) {
    DeleteChildren(parent);
}

} // namespace Common::Utils::BehaviourExtensions
