#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace Engine {

// A label in the element's rectangle, in the game's font (DejaVu Sans, regular or bold). Sizes are
// canvas units. With resizeTextForBestFit the largest size between resizeTextMinSize and
// resizeTextMaxSize at which the text fits the rectangle is used when drawing.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

protected:
    void Populate(UIDrawList& list, const Color& color, const Vector2& screenOffset) const override;
};

} // namespace Engine
