/*
 * Turns the label's settings into one text run in drawn units and adds it to the draw list. The
 * rectangle and the font sizes are converted here, while wrapping, fitting and bending are left to
 * the list, which gets them as parameters.
 */
#include "engine/ui/Text.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextEffects.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIShape.h"

namespace Engine {

void Text::Populate(UIDrawList& list, const Color& color, const Vector2& screenOffset) const {
    if (text.empty()) {
        return;
    }
    RectTransform* rt = rectTransform();
    Rect bounds = DrawBounds(*rt);
    // Canvas units to drawn units: the drawn length of a unit upwards.
    float scale = LocalToDrawMatrix(*rt).MultiplyVector(Vector3::up()).magnitude();
    UITextRun run;
    run.text = text;
    run.rect = Rect(bounds.x + screenOffset.x, bounds.y + screenOffset.y, bounds.width, bounds.height);
    // The scale comes from a transformed vector, so position does not affect it: size 14 at scale
    // 2 becomes 28. The best-fit limits below need the same factor.
    run.fontPixels = static_cast<float>(fontSize) * scale;
    run.style = fontStyle;
    run.alignment = alignment;
    run.color = color;
    run.horizontalOverflow = horizontalOverflow;
    run.verticalOverflow = verticalOverflow;
    run.lineSpacing = lineSpacing;
    run.bestFit = resizeTextForBestFit;
    run.minPixels = static_cast<float>(resizeTextMinSize) * scale;
    run.maxPixels = static_cast<float>(resizeTextMaxSize) * scale;
    if (const auto* spacing = gameObject()->GetComponent<LetterSpacing>(); spacing && spacing->IsEnabled()) {
        // Hundredths become a fraction of the font size, 5 giving 0.05, so no scale is applied.
        run.letterSpacing = spacing->spacing / 100;
    }
    if (const auto* curve = gameObject()->GetComponent<CurvedText>(); curve && curve->IsEnabled()) {
        run.curveRadius = curve->radius;
    }
    list.Text(run);
}

} // namespace Engine
