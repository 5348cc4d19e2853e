#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace Engine {

// Sets the scale factor of the canvas on the same object from the screen size.
// ScaleWithScreenSize compares the screen with referenceResolution: Expand takes the smaller of
// the width and height ratios (the whole reference area stays on screen), Shrink the larger, and
// MatchWidthOrHeight blends the two in logarithmic space (0 width, 1 height).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    // The factor used by ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Pixels of a sprite per world unit.
    float referencePixelsPerUnit = 100;

    // The factor for a screen of that size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    // Applies the factor to the canvas and lays it out.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0;
    float scaleFactor_ = 1;
};

} // namespace Engine
