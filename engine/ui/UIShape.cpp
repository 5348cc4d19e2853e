/*
 * Carries UI geometry from an element's local space to draw space. The outermost enabled canvas
 * decides the matrix, and both the bounds and the drawn vertices go through that same matrix, so
 * they agree with each other.
 */
#include "engine/ui/UIShape.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

const Canvas* RootCanvasOf(const GameObject* object) {
    const Canvas* root = nullptr;
    // The walk goes on to the top and overwrites its find, so the outermost canvas wins. A
    // disabled canvas is passed over without ending the walk.
    for (const GameObject* o = object; o; o = o->parent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
            root = canvas;
        }
    }
    return root;
}

Matrix4x4 LocalToDrawMatrix(const RectTransform& rt) {
    const Canvas* root = RootCanvasOf(rt.gameObject());
    if (!root || root->drawsInScreenPixels()) {
        return rt.localToWorldMatrix();
    }
    return root->transform().worldToLocalMatrix() * rt.localToWorldMatrix();
}

Rect DrawBounds(const RectTransform& rt) {
    Matrix4x4 toDraw = LocalToDrawMatrix(rt);
    auto corners = rt.GetLocalCorners();
    Vector3 first = toDraw.MultiplyPoint3x4(corners[0]);
    // Seeded from a real corner, since starting at zero would stretch the bounds to the origin. A
    // 2 by 2 square turned by 45 degrees gets bounds about 2.83 wide.
    float xMin = first.x, xMax = first.x, yMin = first.y, yMax = first.y;
    for (const Vector3& corner : corners) {
        Vector3 c = toDraw.MultiplyPoint3x4(corner);
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

std::vector<UIVertex> ToScreen(const RectTransform& rt, const std::vector<FillPoint>& shape,
                               const Rect& uvRect, const Vector2& screenOffset) {
    Matrix4x4 toDraw = LocalToDrawMatrix(rt);
    std::vector<UIVertex> out;
    out.reserve(shape.size());
    for (const FillPoint& p : shape) {
        Vector3 drawn = toDraw.MultiplyPoint3x4(Vector3(p.position.x, p.position.y, 0));
        // With uvRect (0.5, 0, 0.5, 1) and fraction (0.5, 0.25), u is 0.75 and v is 0.25, stored
        // as 0.75 after the flip.
        float u = uvRect.x + p.fraction.x * uvRect.width;
        float v = uvRect.y + p.fraction.y * uvRect.height;
        // Textures store their rows from the top.
        out.push_back({Vector2(drawn.x, drawn.y) + screenOffset, Vector2(u, 1 - v)});
    }
    return out;
}

} // namespace Engine
