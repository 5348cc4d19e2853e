#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/resources/Asset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIShape.h"

namespace Engine {

void RawImage::Populate(UIDrawList& list, const Color& color, const Vector2& screenOffset) const {
    RectTransform* rt = rectTransform();
    std::vector<FillPoint> shape = FilledShape(rt->rect(), {FillMethod::Horizontal, 0, true, 1});
    if (shape.empty()) {
        return;
    }
    // A render texture's rows run from the bottom: shown upright by reading it upside down.
    Rect uv = uvRect;
    if (dynamic_cast<const RenderTexture*>(texture.get())) {
        uv = Rect(uvRect.x, 1 - uvRect.y, uvRect.width, -uvRect.height);
    }
    list.Shape(ToScreen(*rt, shape, MaterialUVRect(uv), screenOffset), color, texture.get());
}

} // namespace Engine
