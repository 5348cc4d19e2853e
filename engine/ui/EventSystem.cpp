/*
 * Keeps the selected object, finds the graphics under a screen point and passes each frame's step
 * to an input module. UISystem holds the registered event systems and supplies both the current
 * one and the root canvases that RaycastAll searches.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UISystem.h"

namespace Engine {

EventSystem* EventSystem::current() {
    return UISystem::Get().currentEventSystem();
}

void EventSystem::OnEnable() {
    UISystem::Get().Register(this);
}

void EventSystem::OnDisable() {
    UISystem::Get().Unregister(this);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) {
        return;
    }
    // Stored before any handler runs, so OnDeselect already sees the new selection. If it selects
    // a third object, the nested call completes that change and the check below withholds OnSelect
    // from this one.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have moved the selection again.
    if (selected_.Get() == object) {
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<RaycastResult> all;
    std::vector<Canvas*> canvases = UISystem::Get().RootCanvases();
    // Walks the canvases backwards so that the topmost canvas's hits come first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        for (GraphicRaycaster* raycaster : (*it)->gameObject()->GetComponents<GraphicRaycaster>()) {
            if (raycaster->IsEnabled()) {
                std::vector<RaycastResult> hits = raycaster->Raycast(screenPoint);
                all.insert(all.end(), hits.begin(), hits.end());
                // One enabled raycaster per canvas is enough; a second would list the same
                // graphics twice.
                break;
            }
        }
    }
    return all;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Casts afresh at the touch's present position; an id with no current touch gives false.
    for (const Touch& t : InputSystem::Get().touches()) {
        if (t.fingerId == pointerId) {
            return !RaycastAll(t.position).empty();
        }
    }
    return false;
}

void EventSystem::Process() {
    for (StandaloneInputModule* module : gameObject()->GetComponents<StandaloneInputModule>()) {
        if (module->IsActiveAndEnabled()) {
            module->Process(*this);
            return;
        }
    }
}

} // namespace Engine
