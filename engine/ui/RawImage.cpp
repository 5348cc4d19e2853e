#include "engine/ui/RawImage.h"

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
    list.Shape(ToScreen(*rt, shape, MaterialUVRect(uvRect), screenOffset), color, texture.get());
}

} // namespace Engine
