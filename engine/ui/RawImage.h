#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

class Texture2D;

// A texture (or a part of it, uvRect in fractions from its bottom-left corner) in the element's
// rectangle; a plain colour when there is none.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

protected:
    void Populate(UIDrawList& list, const Color& color, const Vector2& screenOffset) const override;
};

} // namespace Engine
