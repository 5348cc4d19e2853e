#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"

#include <memory>

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class UIDrawList;

// A visible UI element: something drawn in its RectTransform's rectangle with a colour. Graphics
// draw in tree order (parents first, later siblings on top) and, when raycastTarget is set,
// catch the pointer over their rectangle.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* canvas() const;

    // A tint multiplied into the colour when drawing, used by selectables' colour transitions
    // (so `color` keeps the value the game set).
    Color rendererColor() const { return rendererColor_; }
    void SetRendererColor(const Color& tint) { rendererColor_ = tint; }

    // The material the element draws with: the one assigned, else a default one of its own made
    // on first read (so changing it never changes another element). Its "_MainTex" offset and
    // scale move and stretch the element's texture coordinates.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // The material assigned or made so far; nullptr before either.
    const Material* currentMaterial() const { return material_.get(); }
    // The part of the texture drawn: `uvRect` moved and scaled by the material's main texture
    // offset and scale (unchanged without a material).
    Rect MaterialUVRect(const Rect& uvRect) const;

    // Draws the element (and its Shadow, when it has an enabled one) with `alpha` multiplied in.
    void Draw(UIDrawList& list, float alpha) const;

    static Color Multiply(const Color& a, const Color& b) {
        return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
    }

protected:
    void Awake() override;
    // Draws the element's shape in `color`, moved by `screenOffset` pixels.
    virtual void Populate(UIDrawList& list, const Color& color, const Vector2& screenOffset) const = 0;

private:
    Color rendererColor_ = Color::white();
    std::shared_ptr<Material> material_;
};

} // namespace Engine
