#pragma once

#include "engine/object/Component.h"
#include "utilities/animation/AnimationCurve.h"

namespace MainMenu {

// Sizes and places its rectangle by the width of the tab element it sits in: Size gives the
// rectangle's width (and its height too with AlsoYSize) and PositionX its horizontal position, both
// as curves of the element's width in canvas units.
class SizeTransformer : public Engine::Component {
public:
    Common::Behaviours::AnimationCurve Size;
    Common::Behaviours::AnimationCurve PositionX;
    bool AlsoYSize = false;

    // Applies both curves at the element width `size`; the vertical position stays.
    void UpdateSize(float size);
    // New curves, applied at once at the last width.
    void SetCurves(const Common::Behaviours::AnimationCurve& position, const Common::Behaviours::AnimationCurve& size);
    float lastSize() const { return lastSize_; }

private:
    float lastSize_ = 0;
};

} // namespace MainMenu
