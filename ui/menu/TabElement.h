#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "utilities/animation/AnimationCurve.h"

#include <vector>

namespace MainMenu {

class SizeTransformer;

// One element of the tab bar. Its width is a share of the bar's width: at rest it is targetSize;
// when shown or hidden it moves from oldSize to targetSize as the bar's curve goes from 0 to 1.
class TabElement : public Engine::Component {
public:
    // Overlap with the next element, in canvas units.
    float deadZone = 0;
    // Receives the free width when the bar is initialised (and when selected).
    bool FillSpace = false;
    // Share of the bar's width when shrunk.
    float minFixedSize = 0.1f;

    // Both sizes set to `size`, or to minFixedSize when `size` is not above 0; no animation; the
    // size transformers below the element are collected.
    virtual void Init(float size);
    // Grows from minFixedSize to `target`.
    virtual void Show(float target);
    // Shrinks from its target to minFixedSize.
    virtual void Hide();

    // One step of `animationTime` (the frame's scaled time times the bar's speed) on `curve`, then
    // every size transformer gets the element's width in a bar `width` units wide; answers whether
    // the element is still animating.
    bool Animate(float animationTime, const Common::Behaviours::AnimationCurve& curve, float width);

    // The current share: from oldSize to targetSize by the progress (kept within 0 and 1).
    float FixedSize() const;
    float oldSize() const { return oldSize_; }
    float targetSize() const { return targetSize_; }
    bool isAnimating() const { return isAnimating_; }
    // The menu marks the elements it destroys: the bar never collects them again, even before
    // they are gone at the end of the frame.
    void MarkDestroyed() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

protected:
    void OnDestroy() override { destroyed_ = true; }

private:
    float oldSize_ = 0;
    float targetSize_ = 0;
    float timeVlaue = 0;
    float lerpValue = 1;
    bool isAnimating_ = false;
    bool destroyed_ = false;
    std::vector<Engine::Ref<SizeTransformer>> sizeTransformers;
};

} // namespace MainMenu
