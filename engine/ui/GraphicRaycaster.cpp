/*
 * Collects the graphics under a screen point by walking the canvas's draw order backwards, which
 * puts the topmost hit first. Each graphic is tested on its own flag and rectangle before
 * PassesFilters climbs its ancestors. The walk doesn't stop at the first hit, so graphics
 * underneath are returned too.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

bool PassesFilters(GameObject* object, const Vector2& point) {
    if (!CanvasGroup::BlocksRaycastsAt(object)) {
        return false;
    }
    // Starts at the object itself, so a mask or filter beside the graphic counts as well. One
    // refusal anywhere up the chain rejects the point.
    for (GameObject* o = object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->IsEnabled()) {
                continue;
            }
            if (auto* mask = ComponentCast<RectMask2D>(c.get()); mask && !mask->Contains(point)) {
                return false;
            }
            if (auto* filter = ComponentCast<ICanvasRaycastFilter>(c.get());
                filter && !filter->IsRaycastLocationValid(point)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::vector<RaycastResult> GraphicRaycaster::Raycast(const Vector2& screenPoint) const {
    std::vector<RaycastResult> hits;
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->isRootCanvas()) {
        return hits;
    }
    std::vector<Graphic*> graphics = UISystem::GraphicsInDrawOrder(*canvas);
    // The index is signed so that it can fall to -1 and end the loop; an empty list starts there.
    for (int depth = static_cast<int>(graphics.size()) - 1; depth >= 0; --depth) {
        Graphic* g = graphics[static_cast<size_t>(depth)];
        RectTransform* rt = g->rectTransform();
        if (!g->raycastTarget || !rt || !rt->ContainsScreenPoint(screenPoint) ||
            !PassesFilters(g->gameObject(), screenPoint)) {
            continue;
        }
        hits.push_back({g->gameObject(), canvas->sortingOrder, depth, screenPoint});
    }
    return hits;
}

} // namespace Engine
