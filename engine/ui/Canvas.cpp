#include "engine/ui/Canvas.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void Canvas::Awake() {
    if (!rectTransform()) {
        Log::Error("The canvas on " + gameObject()->GetName() +
                   " needs a RectTransform; make its object with CreateUIObject");
    }
}

void Canvas::OnEnable() {
    UISystem::Get().Register(this);
    UpdateRootLayout();
}

void Canvas::OnDisable() {
    UISystem::Get().Unregister(this);
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = factor > 0 ? factor : 1;
    UpdateRootLayout();
}

float Canvas::referencePixelsPerUnit() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->referencePixelsPerUnit : 100.0f;
}

RectTransform* Canvas::rectTransform() const {
    return GetRectTransform(gameObject());
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (Canvas* above = o->GetComponent<Canvas>(); above && above->IsEnabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        if (Canvas* above = o->GetComponent<Canvas>(); above && above->IsEnabled()) {
            root = above;
        }
    }
    return root;
}

void Canvas::UpdateRootLayout() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) {
        return;
    }
    float width = static_cast<float>(Application::screenWidth());
    float height = static_cast<float>(Application::screenHeight());
    // Setters relayout the tree, so only what changed is set.
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero()) {
        rt->SetAnchorMin(Vector2::zero());
        rt->SetAnchorMax(Vector2::zero());
    }
    if (rt->pivot() != Vector2(0.5f, 0.5f)) {
        rt->SetPivot(Vector2(0.5f, 0.5f));
    }
    if (Vector2 size = Vector2(width, height) / scaleFactor_; rt->sizeDelta() != size) {
        rt->SetSizeDelta(size);
    }
    if (Vector2 centre = Vector2(width, height) / 2.0f; rt->anchoredPosition() != centre) {
        rt->SetAnchoredPosition(centre);
    }
}

} // namespace Engine
