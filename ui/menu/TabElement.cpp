/*
 * Moves an element's share of the bar between two sizes: Show and Hide set the ends and restart
 * the clock, and Animate advances it and passes the resulting width to the transformers collected
 * by Init.
 */
#include "ui/menu/TabElement.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "ui/menu/SizeTransformer.h"

namespace MainMenu {

void TabElement::Init(float size) {
    const float initial = size > 0 ? size : minFixedSize;
    oldSize_ = initial;
    targetSize_ = initial;
    isAnimating_ = false;
    // Full progress makes FixedSize return the target while at rest.
    lerpValue = 1;
    timeVlaue = 0;
    sizeTransformers.clear();
    for (SizeTransformer* transformer : gameObject()->GetComponentsInChildren<SizeTransformer>(true)) {
        sizeTransformers.emplace_back(transformer);
    }
}

void TabElement::Show(float target) {
    oldSize_ = minFixedSize;
    targetSize_ = target;
    timeVlaue = 0;
    lerpValue = 0;
    isAnimating_ = true;
}

void TabElement::Hide() {
    oldSize_ = targetSize_;
    targetSize_ = minFixedSize;
    timeVlaue = 0;
    lerpValue = 0;
    isAnimating_ = true;
}

bool TabElement::Animate(float animationTime, const Common::Behaviours::AnimationCurve& curve, float width) {
    if (isAnimating_) {
        timeVlaue += animationTime;
        // The curve has to reach 1, as nothing else here ends the animation while steps go on.
        lerpValue = curve.Evaluate(timeVlaue);
        if (lerpValue >= 1) {
            lerpValue = 1;
            isAnimating_ = false;
        }
    }
    // Done at rest too, so a changed bar width still arrives. A share of 0.1 in a bar of 1000
    // gives 100.
    const float elementWidth = FixedSize() * width;
    for (const auto& transformer : sizeTransformers) {
        if (SizeTransformer* live = transformer.Get()) {
            live->UpdateSize(elementWidth);
        }
    }
    return isAnimating_;
}

float TabElement::FixedSize() const {
    return Engine::Mathf::Lerp(oldSize_, targetSize_, lerpValue);
}

} // namespace MainMenu
