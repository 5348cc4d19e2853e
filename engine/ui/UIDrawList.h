#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace Engine {

class Canvas;
class Texture2D;

// A point of a UI shape: draw-space position (screen pixels, origin bottom-left, Y up, or the
// plane of a canvas in the world, see UIShape.h) and texture coordinates with (0, 0) at the
// texture's top-left pixel.
struct UIVertex {
    Vector2 position;
    Vector2 uv;
};

// A block of text to lay out in a draw-space rectangle (screen pixels, origin bottom-left, Y up,
// or a world canvas's plane).
struct UITextRun {
    std::string text;
    Rect rect;
    float fontPixels = 14;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    // Best fit: the largest size in [minPixels, maxPixels] at which the text fits the rectangle.
    bool bestFit = false;
    float minPixels = 10, maxPixels = 40;
    // Extra space after each character (LetterSpacing), and the radius of the arc each line is
    // bent along (CurvedText; 0: straight), both in font sizes, so best fit scales them too.
    float letterSpacing = 0;
    float curveRadius = 0;
};

// What the canvases draw into. The window display implements it on top of its immediate-mode
// renderer; headless runs draw nothing; tests record the calls.
class UIDrawList {
public:
    virtual ~UIDrawList() = default;
    // Around the drawing of each root canvas, bottom first.
    virtual void BeginCanvas(const Canvas& /*canvas*/) {}
    virtual void EndCanvas() {}
    // A shape fanned out from its first vertex (convex, or star-shaped around the first vertex),
    // tinted by `color`; untextured when `texture` is null.
    virtual void Shape(const std::vector<UIVertex>& fan, const Color& color, const Texture2D* texture) = 0;
    virtual void Text(const UITextRun& run) = 0;
    // Drawing is limited to the intersection of the pushed rectangles (draw space).
    virtual void PushClipRect(const Rect& screenRect) = 0;
    virtual void PopClipRect() = 0;
};

} // namespace Engine
