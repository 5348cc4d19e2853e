/*
 * Runs each touch through press, move and drag handling, keeping its state in pointers_ from one
 * frame to the next. A press fixes which objects take the press and the drag; later frames act on
 * those stored targets, while the raycast under the finger is renewed each frame. Release ends the
 * gesture and its pointer is then erased, whether the finger lifted, was cancelled or dropped out
 * of the touch list. The wheel is handled apart from all this, with event data of its own.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {

RaycastResult TopHit(const EventSystem& eventSystem, const Vector2& point) {
    std::vector<RaycastResult> hits = eventSystem.RaycastAll(point);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// Climbs from a until it meets an object that b lies under, which is the nearest shared ancestor.
// Gives nullptr when either is null or they share none, and callers then walk right up to the top.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* o = a; o; o = o->parent()) {
        if (b && b->IsChildOf(o)) {
            return o;
        }
    }
    return nullptr;
}

} // namespace

const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void StandaloneInputModule::OnDisable() {
    pointers_.clear();
}

void StandaloneInputModule::Process(EventSystem& eventSystem) {
    std::set<int> present;
    for (const Touch& touch : InputSystem::Get().touches()) {
        present.insert(touch.fingerId);
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (pressed) {
            // A new press must not inherit state left under a reused finger id.
            pointers_.erase(touch.fingerId);
        }
        PointerEventData& data = pointers_[touch.fingerId];
        data.Reset();
        data.pointerId = touch.fingerId;
        data.button = PointerButton::Left;
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        data.pointerCurrentRaycast = TopHit(eventSystem, touch.position);
        ProcessPress(data, eventSystem, pressed, released);
        // A released pointer skips the move step, which would otherwise enter the object again
        // just after Release sent its exits.
        if (released) {
            pointers_.erase(touch.fingerId);
        } else {
            ProcessMove(data);
            ProcessDrag(data, eventSystem);
        }
    }
    // Pointers whose finger vanished without a release.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (present.count(it->first)) {
            ++it;
        } else {
            // No object is passed, so the press ends with an up event but no click.
            Release(it->second, nullptr);
            it = pointers_.erase(it);
        }
    }
    ProcessScroll(eventSystem);
}

void StandaloneInputModule::ProcessPress(PointerEventData& data, EventSystem& eventSystem, bool pressed,
                                         bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        // A zero delta also makes ProcessDrag return early, so no drag can begin in the frame of
        // the press.
        data.delta = Vector2::zero();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // A press away from the selected object deselects it; selectables select themselves.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != eventSystem.currentSelectedGameObject()) {
            // Done before the down event, so a selection made by the down handler stands.
            eventSystem.SetSelectedGameObject(nullptr);
        }
        // Enter goes out before down, so a handler already knows the pointer is inside when it is
        // pressed.
        HandlePointerExitAndEnter(data, over);
        GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        if (!pressedObject) {
            // With no down handler, the nearest click handler takes the press; otherwise an object
            // that handles only clicks could never match in Release.
            pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        }
        data.clickTime = Time::unscaledTime();
        data.pointerPress = pressedObject;
        data.rawPointerPress = over;
        // Looked up separately from the press, so a button inside a ScrollRect can take the press
        // while the ScrollRect takes the drag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    }
    if (released) {
        // A cancelled touch releases without a click.
        bool canceled = false;
        // The phase is looked up again because `released` covers both ended and cancelled touches.
        for (const Touch& t : InputSystem::Get().touches()) {
            canceled = canceled || (t.fingerId == data.pointerId && t.phase == TouchPhase::Canceled);
        }
        Release(data, canceled ? nullptr : over);
    }
}

void StandaloneInputModule::Release(PointerEventData& data, GameObject* currentOver) {
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
    // Compares click handlers rather than the raw objects hit, so pressing a button's label and
    // releasing on its background still clicks the button.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    data.eligibleForClick = false;
    // Cleared only after the up and click events, whose handlers receive this data.
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    HandlePointerExitAndEnter(data, nullptr);
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data, const EventSystem& eventSystem) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || data.delta.sqrMagnitude() == 0) {
        return;
    }
    float threshold = static_cast<float>(eventSystem.pixelDragThreshold);
    // Distance is measured from the press position, so slow movement adds up over frames. Squares
    // save a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100 and starts the drag.
    if (!data.dragging && (!data.useDragThreshold ||
                           (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // OnDrag follows in this same frame at the same position, so a ScrollRect starts from zero
        // offset and does not jump by the threshold.
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // A drag takes over from a press on another object: no click will follow.
    if (GameObject* pressed = data.pointerPress.Get(); pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // When the same object takes both press and drag, this block is skipped and a click can
        // still follow the drag.
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* target) {
    GameObject* entered = data.pointerEnter.Get();
    if (!target || !entered) {
        // Leave everything.
        std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        // A moved-from vector has unspecified contents, so it is emptied explicitly. The handlers
        // run over the local list, which changes to data.hovered cannot disturb.
        data.hovered.clear();
        for (auto& ref : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                ref.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.pointerEnter.Reset();
        if (!target) {
            return;
        }
    }
    if (data.pointerEnter.Get() == target) {
        return;
    }
    // Objects above both old and new targets stay entered. Moving from button A to button B in one
    // panel sends exit to A and enter to B, and nothing to the panel. After leaving everything,
    // root is null and the whole chain above the target is entered.
    GameObject* root = CommonRoot(data.pointerEnter.Get(), target);
    for (GameObject* o = data.pointerEnter.Get(); o && o != root; o = o->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        // Drops references to destroyed objects along with the one just left.
        std::erase_if(data.hovered, [o](const Ref<GameObject>& r) { return r.Get() == o || !r.Get(); });
    }
    data.pointerEnter = target;
    for (GameObject* o = target; o && o != root; o = o->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(o);
    }
}

void StandaloneInputModule::ProcessScroll(EventSystem& eventSystem) {
    InputSystem& input = InputSystem::Get();
    if (input.mouseScroll() == 0) {
        return;
    }
    // A temporary event, kept out of pointers_, so scrolling leaves every finger's press and hover
    // state untouched.
    PointerEventData data;
    data.position = input.mousePosition();
    data.scrollDelta = Vector2(0, input.mouseScroll());
    data.pointerCurrentRaycast = TopHit(eventSystem, data.position);
    // Bubbles upwards, so the wheel over an item inside the content reaches the ScrollRect above
    // it.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

} // namespace Engine
