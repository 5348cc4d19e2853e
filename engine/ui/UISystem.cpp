/*
 * Keeps the registered canvases and event systems and runs each frame's UI work over them.
 * BeginFrame lays out and then lets the current event system process input; Render lays out again
 * after the updates. Draw makes its own layout pass and then walks each root canvas's tree,
 * parents before children. The registries hold plain pointers, so whatever registers must
 * unregister before it is destroyed.
 */
#include "engine/ui/UISystem.h"

#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"

#include <algorithm>

namespace Engine {
namespace {

// An inactive object ends the descent, so its whole subtree is skipped. The order, object first
// and then children by index, must stay the same as in DrawTree, or GraphicsInDrawOrder would no
// longer match what is drawn.
template <class F> void VisitActive(GameObject& object, F&& visit) {
    if (!object.activeInHierarchy()) {
        return;
    }
    visit(object);
    for (int i = 0; i < object.childCount(); ++i) {
        VisitActive(*object.GetChild(i), visit);
    }
}

void DrawTree(GameObject& object, UIDrawList& list) {
    if (!object.activeInHierarchy()) {
        return;
    }
    RectMask2D* mask = object.GetComponent<RectMask2D>();
    // Decided once, so that the push and the pop stay paired even if the mask's state changes
    // while the subtree is drawn. The clip also covers the object's own graphic, as it is pushed
    // before that is drawn.
    bool clips = mask && mask->IsEnabled();
    if (clips) {
        list.PushClipRect(mask->screenRect());
    }
    if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsEnabled()) {
        float alpha = CanvasGroup::AlphaAt(&object);
        // Zero alpha skips this graphic only; the children are still visited and each asks for its
        // own alpha.
        if (alpha > 0) {
            graphic->Draw(list, alpha);
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        DrawTree(*object.GetChild(i), list);
    }
    if (clips) {
        list.PopClipRect();
    }
}

} // namespace

UISystem::UISystem() {
    // Input is read before the UI routes it: its frame system must come first.
    InputSystem::Get();
    Runtime::Current().AddSystem(this);
}

// The runtime holds a plain pointer to this system, which must not outlive it.
UISystem::~UISystem() {
    Runtime::Current().RemoveSystem(this);
}

UISystem& UISystem::Get() {
    return Runtime::Current().Local<UISystem>();
}

void UISystem::Register(Canvas* canvas) {
    // A canvas registered twice keeps its first place, which decides ties in RootCanvases.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
        canvases_.push_back(canvas);
    }
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void UISystem::Register(EventSystem* eventSystem) {
    // Registering again moves the event system to the end, which makes it the current one. When it
    // unregisters, the one before it takes over.
    Unregister(eventSystem);
    eventSystems_.push_back(eventSystem);
}

void UISystem::Unregister(EventSystem* eventSystem) {
    std::erase(eventSystems_, eventSystem);
}

EventSystem* UISystem::currentEventSystem() const {
    return eventSystems_.empty() ? nullptr : eventSystems_.back();
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (c->IsActiveAndEnabled() && c->isRootCanvas()) {
            roots.push_back(c);
        }
    }
    // The sort must be stable to keep registration order among equals: A, B and C with orders 1, 0
    // and 1 come out as B, A, C.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<Graphic*> UISystem::GraphicsInDrawOrder(const Canvas& root) {
    std::vector<Graphic*> graphics;
    VisitActive(*root.gameObject(), [&](GameObject& o) {
        if (Graphic* g = o.GetComponent<Graphic>(); g && g->IsEnabled()) {
            graphics.push_back(g);
        }
    });
    return graphics;
}

void UISystem::UpdateLayout() {
    for (Canvas* canvas : RootCanvases()) {
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled()) {
            scaler->Apply();
        }
        canvas->UpdateRootLayout();
        if (RectTransform* rt = canvas->rectTransform()) {
            rt->SyncTree();
        }
    }
}

void UISystem::Draw(UIDrawList& list) {
    UpdateLayout();
    for (Canvas* canvas : RootCanvases()) {
        list.BeginCanvas(*canvas);
        DrawTree(*canvas->gameObject(), list);
        list.EndCanvas();
    }
}

void UISystem::Render() {
    UpdateLayout();
}

void UISystem::BeginFrame() {
    UpdateLayout();
    if (EventSystem* eventSystem = currentEventSystem()) {
        eventSystem->Process();
    }
}

} // namespace Engine
