/*
 * Fits the rectangle of a root canvas to the screen or to a camera's view, and answers which
 * canvas, camera and matrix a canvas works with. Enabling a canvas or setting its scale factor
 * runs UpdateRootLayout, which leaves nested and world-space canvases untouched. Root lookups walk
 * the parent chain on each call and cache nothing, so disabling or reparenting a canvas shows at
 * the next lookup.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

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
    // Zero, negative and NaN factors become 1, since UpdateRootLayout divides the screen size by
    // this value.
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
        // There is no early exit: each enabled canvas found higher up replaces the one before, so
        // the outermost wins.
        if (Canvas* above = o->GetComponent<Canvas>(); above && above->IsEnabled()) {
            root = above;
        }
    }
    return root;
}

bool Canvas::drawsInScreenPixels() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ||
           (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera.Get());
}

Camera* Canvas::eventCamera() const {
    if (drawsInScreenPixels()) {
        return nullptr;
    }
    if (Camera* camera = worldCamera.Get()) {
        return camera;
    }
    return renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

Matrix4x4 Canvas::planeToWorldMatrix() const {
    return rootCanvas()->transform().localToWorldMatrix();
}

void Canvas::UpdateRootLayout() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode == RenderMode::WorldSpace) {
        return;
    }
    float width = static_cast<float>(Application::screenWidth());
    float height = static_cast<float>(Application::screenHeight());
    // Setters relayout the tree, so only what changed is set.
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (camera) {
        // World units per screen pixel at the plane's distance.
        float viewHeight = camera->orthographic
                               ? 2 * camera->orthographicSize
                               : 2 * planeDistance * std::tan(camera->fieldOfView * Mathf::Deg2Rad / 2);
        // The rectangle is height / scaleFactor_ units high, so this scale makes it span the view.
        // With orthographicSize 5, height 1000 and factor 2 the scale is 10 / 1000 * 2 = 0.02, and
        // 500 units * 0.02 = 10, the view height.
        float scale = height > 0 ? viewHeight / height * scaleFactor_ : 1;
        rt->SetLocalScale(Vector3(scale, scale, scale));
    } else {
        // Clears the rotation and scale that a camera's plane may have left behind.
        rt->SetLocalRotation(Quaternion::identity());
        rt->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    }
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero()) {
        rt->SetAnchorMin(Vector2::zero());
        rt->SetAnchorMax(Vector2::zero());
    }
    if (rt->pivot() != Vector2(0.5f, 0.5f)) {
        rt->SetPivot(Vector2(0.5f, 0.5f));
    }
    // A 1920 x 1080 screen at factor 2 gives 960 x 540 units, which the local scale of 2 brings
    // back to the full screen.
    if (Vector2 size = Vector2(width, height) / scaleFactor_; rt->sizeDelta() != size) {
        rt->SetSizeDelta(size);
    }
    if (camera) {
        const Transform& eye = camera->transform();
        // The pivot was set to the middle above, so the rectangle is centred on the camera's line
        // of sight.
        rt->SetPositionAndRotation(eye.position() + eye.forward() * planeDistance, eye.rotation());
        return;
    }
    if (Vector2 centre = Vector2(width, height) / 2.0f; rt->anchoredPosition() != centre) {
        rt->SetAnchoredPosition(centre);
    }
    // Back from a camera's plane: screen pixels lie at depth 0.
    if (Vector3 p = rt->localPosition(); p.z != 0) {
        rt->SetLocalPosition({p.x, p.y, 0});
    }
}

} // namespace Engine
