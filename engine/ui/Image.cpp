/*
 * Turns the image's settings into a fan of points and hands it to the draw list in one call. The
 * rectangle is first narrowed to the sprite's proportions if asked, then cut by the fill, then
 * moved to the screen with its texture coordinates.
 */
#include "engine/ui/Image.h"

#include "engine/render/Material.h"
#include "engine/resources/Asset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIShape.h"

#include <algorithm>

namespace Engine {
namespace {

// The largest rectangle of the sprite's proportions inside `rect`, placed by `pivot`.
Rect FitAspect(const Rect& rect, const Vector2& spriteSize, const Vector2& pivot) {
    // Also keeps the divisions below from dividing by zero.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    float aspect = spriteSize.x / spriteSize.y;
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        // The spare width is shared out by the pivot: a square sprite in a 200 by 100 rectangle
        // gets width 100, and pivot 0.5 moves it right by 50.
        fitted.x += (rect.width - fitted.width) * pivot.x;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    return fitted;
}

} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && sprite) {
        // With both anchors at one point the parent's size adds nothing, so sizeDelta alone is the
        // size.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(sprite->size());
    }
}

void Image::Populate(UIDrawList& list, const Color& color, const Vector2& screenOffset) const {
    RectTransform* rt = rectTransform();
    Rect area = rt->rect();
    if (preserveAspect && sprite) {
        area = FitAspect(area, sprite->size(), rt->pivot());
    }
    FillSettings fill;
    if (type == Type::Filled) {
        fill = {fillMethod, fillOrigin, fillClockwise, fillAmount_};
    } else {
        fill = {FillMethod::Horizontal, 0, true, 1};
    }
    std::vector<FillPoint> shape = FilledShape(area, fill);
    if (shape.empty()) {
        return;
    }
    const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    if (const Material* pattern = currentMaterial(); pattern && pattern->mainTexture()) {
        texture = pattern->mainTexture().get();
    }
    list.Shape(ToScreen(*rt, shape, MaterialUVRect(Rect(0, 0, 1, 1)), screenOffset), color, texture);
}

} // namespace Engine
