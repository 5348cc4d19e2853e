/*
 * Draws an element by calling the subclass's Populate up to twice: first in the shadow's colour
 * and offset, then in the element's own colour, so the shadow lies beneath. The tint and the
 * passed alpha are multiplied in beforehand, and a pass whose alpha comes to zero or less is
 * skipped.
 */
#include "engine/ui/Graphic.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIShape.h"

namespace Engine {

// Only reports the missing RectTransform; Draw then returns early for such an element, so Populate
// can use rectTransform() unchecked.
void Graphic::Awake() {
    if (!rectTransform()) {
        Log::Error("The graphic on " + gameObject()->GetName() +
                   " needs a RectTransform; make its object with CreateUIObject");
    }
}

RectTransform* Graphic::rectTransform() const {
    return GetRectTransform(gameObject());
}

Canvas* Graphic::canvas() const {
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) {
            return c;
        }
    }
    return nullptr;
}

std::shared_ptr<Material> Graphic::material() {
    if (!material_) {
        material_ = std::make_shared<Material>("Default UI Material");
        material_->shading = Material::Shading::Unlit;
        material_->blend = Material::Blend::Transparent;
    }
    return material_;
}

Rect Graphic::MaterialUVRect(const Rect& uvRect) const {
    if (!material_) {
        return uvRect;
    }
    Vector2 offset = material_->mainTextureOffset(), scale = material_->mainTextureScale();
    // With scale (2, 2) and offset (0.5, 0), the full rectangle (0, 0, 1, 1) becomes (0.5, 0, 2,
    // 2).
    return {uvRect.x * scale.x + offset.x, uvRect.y * scale.y + offset.y, uvRect.width * scale.x,
            uvRect.height * scale.y};
}

void Graphic::Draw(UIDrawList& list, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt) {
        return;
    }
    Color tinted = Multiply(color, rendererColor_);
    tinted.a *= alpha;
    if (const Shadow* shadow = GetComponent<Shadow>(); shadow && shadow->IsEnabled()) {
        Color shade = shadow->effectColor;
        // tinted.a already contains `alpha`, so either branch applies it exactly once.
        shade.a *= shadow->useGraphicAlpha ? tinted.a : alpha;
        Vector3 offset =
            LocalToDrawMatrix(*rt).MultiplyVector(Vector3(shadow->effectDistance.x, shadow->effectDistance.y, 0));
        if (shade.a > 0) {
            Populate(list, shade, Vector2(offset.x, offset.y));
        }
    }
    if (tinted.a > 0) {
        Populate(list, tinted, Vector2::zero());
    }
}

} // namespace Engine
