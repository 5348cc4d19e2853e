#pragma once

#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

class Sprite;

// A sprite (or a plain colour when there is none) in the element's rectangle. Filled images show
// the part given by fillMethod, fillOrigin, fillClockwise and fillAmount. A material with a main
// texture of its own (a pattern) shows that texture in place of the sprite's, placed by the
// material's offset and scale (a texture that repeats tiles the image).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Shrinks the drawn picture to the sprite's proportions inside the rectangle (placed by the
    // pivot); the whole rectangle still catches the pointer.
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Kept in [0, 1].
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

protected:
    void Populate(UIDrawList& list, const Color& color, const Vector2& screenOffset) const override;

private:
    float fillAmount_ = 1;
};

} // namespace Engine
