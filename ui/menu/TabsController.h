#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "utilities/animation/AnimationCurve.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace MainMenu {

class TabElement;

// The main menu's tab bar: its elements stand in one row from the left, each as wide as its share
// of the bar's width. The selected tab grows into the free width while the others shrink to their
// minimum, animated every frame along the curve; the bar knows nothing of the menu's states.
class TabsController : public Engine::Component {
public:
    float AnimationSpeed = 2;
    // Size progress as a function of scaled time.
    Common::Behaviours::AnimationCurve animationCurve = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 1);

    // Collects the elements below the bar (in child order, leaving out destroyed ones), makes
    // element `selectIndex` the one that fills the free width and lays them out.
    void Init(int selectIndex);
    // Every element hides, then this one shows with the free width.
    void SelectTab(TabElement* tabElement);
    // 1 less the minimum of every element that does not fill, corrected by the overlaps.
    float GetLeftSpace() const;

    const std::vector<Engine::Ref<TabElement>>& tabElements() const { return tabElements_; }
    float Width() const;
    float Height() const;

protected:
    void Update() override;

private:
    void RefreshPositions();
    Engine::RectTransform* rectTransform() const;

    std::vector<Engine::Ref<TabElement>> tabElements_;
};

} // namespace MainMenu
