#pragma once

#include "ads/crosspromo/CrosspromoCallbacks.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class AnimatorController;
class RectTransform;
} // namespace Engine

namespace Common::Managers {

// The touch of a cross-promotion icon, in real time: a press on the icon holds it ("hold" on its
// animator) and the icon follows the finger; a release within 0.25 s of the press is a tap, which
// fires "open" and calls onClick 0.5 s later; a longer press is a drag, which releases the hold.
// The icon keeps moving towards where it was dragged for 1 s after the release, then glides back
// to its home position, in steps of at least 0.01 s.
class CrosspromoIconDragger : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler {
public:
    static constexpr float MOVE_AFTER_DURATION = 0.25f;
    static constexpr float SMOOTH_MOVE_FACTOR = 0.15f;
    static constexpr float SMOOTH_RETURN_FACTOR = 0.2f;
    static constexpr float MOVE_UPDATE_INTERVALS = 0.01f;
    static constexpr float RETURN_AFTER_DURATION = 1.0f;
    static constexpr float CLICK_CALLBACK_DELAY = 0.5f;

    CrosspromoClickCallback onClick;
    std::vector<std::shared_ptr<Engine::AnimatorController>> possibleAnimators;
    Engine::RectTransform* rectTransform = nullptr;
    Engine::Animator* animator = nullptr;
    bool pointerDown = false;
    bool treatLikeAClick = false;
    int fingerId = -1;
    float downTime = 0;
    float upTime = -1000;
    Engine::Vector2 basePercentPos;
    Engine::Vector2 destPercentPos;
    float lastUpdateTime = 0;

    // For an index of 0 or more, gives the icon's first animator the controller at the index
    // (clamped to the list); nothing without controllers.
    void SetAnimator(int animatorIndex);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void TakeParts();
    static Engine::Routine CallAfter(CrosspromoClickCallback callback, float seconds);
    Engine::Vector2 anchor() const;
    void SetAnchor(const Engine::Vector2& anchor);

    bool started_ = false;
};

} // namespace Common::Managers
