/*
 * Fits a rendered model into its parent's rectangle by measuring both in the main camera's
 * viewport and correcting the scale once a frame. Start launches Fit, which gets the two sizes
 * from Extents, multiplies the current scale by the factor still missing and measures again on the
 * next frame. Once two successive scales nearly agree the routine ends, so later changes of the
 * parent or the camera are not followed.
 */
#include "ui/effects/ScaleToParentRectTransform.h"

#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/transform/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::optional<Engine::Bounds> UnionOf(const std::vector<Engine::Renderer*>& renderers) {
    std::optional<Engine::Bounds> box;
    for (const Engine::Renderer* renderer : renderers) {
        const Engine::Bounds bounds = renderer->bounds();
        // The union starts from the first renderer's box; starting from a default box could draw
        // in a point no renderer covers.
        if (!box) {
            box = bounds;
        } else {
            box->Encapsulate(bounds);
        }
    }
    return box;
}

Engine::Vector2 ViewportExtent(const Engine::Camera& camera, const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 first = camera.WorldToViewportPoint(a);
    const Engine::Vector3 second = camera.WorldToViewportPoint(b);
    return {std::abs(first.x - second.x), std::abs(first.y - second.y)};
}

} // namespace

void ScaleToParentRectTransform::Start() {
    StartRoutine(Fit());
}

bool ScaleToParentRectTransform::Extents(Engine::Vector2& model, Engine::Vector2& parent) const {
    const Engine::Camera* camera = Engine::Camera::main();
    Engine::GameObject* above = gameObject()->parent();
    const Engine::RectTransform* frame = above ? Engine::GetRectTransform(above) : nullptr;
    if (!camera || !frame) {
        return false;
    }
    std::vector<Engine::Renderer*> renderers;
    if (activerenderers.empty()) {
        renderers = gameObject()->GetComponentsInChildren<Engine::Renderer>(true);
    } else {
        for (const auto& object : activerenderers) {
            if (const Engine::GameObject* found = object.Get()) {
                for (Engine::Renderer* renderer : found->GetComponents<Engine::Renderer>()) {
                    renderers.push_back(renderer);
                }
            }
        }
    }
    const std::optional<Engine::Bounds> box = UnionOf(renderers);
    if (!box) {
        // With no renderers the size is zero, which Fit takes as not measurable yet and tries
        // again on the next frame.
        model = {};
    } else {
        model = ViewportExtent(*camera, box->max(), box->min());
    }
    const auto corners = frame->GetWorldCorners();
    parent = ViewportExtent(*camera, corners[2], corners[0]);
    return true;
}

Engine::Routine ScaleToParentRectTransform::Fit() {
    while (true) {
        // A running animator could move the box or overwrite the scale between passes, and the fit
        // would then chase it.
        if (Engine::Animator* paused = animator.Get()) {
            paused->SetEnabled(false);
        }
        Engine::Vector2 model;
        Engine::Vector2 parent;
        // A zero model size would divide by zero below; a zero parent size would scale the model
        // to nothing, and no later multiplication could bring it back.
        if (!Extents(model, parent) || model.x == 0 || model.y == 0 || parent.x == 0 || parent.y == 0) {
            co_await Engine::NextFrame();
            continue;
        }
        // The smaller ratio keeps the model inside on both axes. A model of 0.2 x 0.1 in a parent
        // of 0.4 x 0.3 has ratios 2 and 3, so fit is 2 and, with scaleFactor 0.75, the scale grows
        // by 1.5. If the model then measures 0.3 x 0.15, fit is 1.33, the product is 1 and the
        // scale holds still.
        const float fit = std::min(parent.x / model.x, parent.y / model.y);
        const Engine::Vector3 scale = transform().localScale() * (scaleFactor * fit);
        transform().SetLocalScale(scale);
        // The comparison is between squared lengths: an epsilon of 0.05 accepts a change of about
        // 0.22 in the scale vector's length.
        if ((previousScale - scale).sqrMagnitude() <= epsilon) {
            if (Engine::Animator* paused = animator.Get()) {
                paused->SetEnabled(true);
            }
            settled = true;
            co_return;
        }
        previousScale = scale;
        co_await Engine::NextFrame();
    }
}
