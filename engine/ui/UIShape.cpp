#include "engine/ui/UIShape.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

std::vector<UIVertex> ToScreen(const RectTransform& rt, const std::vector<FillPoint>& shape,
                               const Rect& uvRect, const Vector2& screenOffset) {
    std::vector<UIVertex> out;
    out.reserve(shape.size());
    for (const FillPoint& p : shape) {
        Vector3 world = rt.TransformPoint(Vector3(p.position.x, p.position.y, 0));
        float u = uvRect.x + p.fraction.x * uvRect.width;
        float v = uvRect.y + p.fraction.y * uvRect.height;
        // Textures store their rows from the top.
        out.push_back({Vector2(world.x, world.y) + screenOffset, Vector2(u, 1 - v)});
    }
    return out;
}

} // namespace Engine
