/*
 * Tells taps from drags and moves the icon by easing its anchor towards a target. OnPointerDown
 * records the finger, Update follows it and withdraws the tap once the press has lasted too long,
 * and OnPointerUp acts on what is left of that decision. Positions are anchors, that is fractions
 * of the parent.
 */
#include "ads/crosspromo/icons/CrosspromoIconDragger.h"

#include "engine/animation/Animator.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Common::Managers {

// Runs once, from whichever of Start, Update or a press comes first. The anchor found then becomes
// the home position, so the icon must be placed before that.
void CrosspromoIconDragger::TakeParts() {
    if (started_) {
        return;
    }
    started_ = true;
    rectTransform = Engine::GetRectTransform(gameObject());
    animator = GetComponentInChildren<Engine::Animator>(true);
    if (rectTransform) {
        basePercentPos = rectTransform->anchorMin();
        destPercentPos = basePercentPos;
    }
    fingerId = -1;
    pointerDown = false;
}

void CrosspromoIconDragger::Start() {
    TakeParts();
}

void CrosspromoIconDragger::SetAnimator(int animatorIndex) {
    if (animatorIndex < 0 || possibleAnimators.empty()) {
        return;
    }
    // Looks the animator up itself, because it can be called before TakeParts has filled the
    // field.
    if (Engine::Animator* first = GetComponentInChildren<Engine::Animator>(true)) {
        // With two controllers an index of 5 selects the second; the check for an empty list above
        // keeps size() - 1 from wrapping around.
        const size_t index = std::min(static_cast<size_t>(animatorIndex), possibleAnimators.size() - 1);
        first->SetController(possibleAnimators[index]);
    }
}

Engine::Vector2 CrosspromoIconDragger::anchor() const {
    return rectTransform->anchorMin();
}

void CrosspromoIconDragger::SetAnchor(const Engine::Vector2& value) {
    rectTransform->SetAnchorMin(value);
    rectTransform->SetAnchorMax(value);
}

void CrosspromoIconDragger::OnPointerDown(Engine::PointerEventData& eventData) {
    TakeParts();
    if (!rectTransform) {
        return;
    }
    Engine::Transform& transform = GetGameObject().transform();
    if (transform.childCount() > 0) {
        if (const Engine::RectTransform* first = Engine::GetRectTransform(&transform.GetChild(0)->GetGameObject())) {
            // Only the corners beyond the first child's upper offset on both axes are not the icon.
            if (std::optional<Engine::Vector2> local = first->ScreenToLocal(eventData.position)) {
                // For a reach of (100, 100), a press at (120, 50) is accepted and one at (120,
                // 110) is ignored.
                const Engine::Vector2 reach = first->offsetMax();
                if (std::abs(local->x) > reach.x && std::abs(local->y) > reach.y) {
                    return;
                }
            }
        }
    }
    pointerDown = true;
    fingerId = eventData.pointerId;
    downTime = lastUpdateTime = Engine::Time::realtimeSinceStartup();
    if (animator) {
        animator->SetBool("hold", true);
    }
    treatLikeAClick = true;
    destPercentPos = anchor();
}

void CrosspromoIconDragger::OnPointerUp(Engine::PointerEventData&) {
    // Ignores the release of a press that was turned down.
    if (!pointerDown) {
        return;
    }
    pointerDown = false;
    fingerId = -1;
    upTime = Engine::Time::realtimeSinceStartup();
    if (treatLikeAClick) {
        if (animator) {
            animator->SetTrigger("open");
        }
        if (onClick) {
            StartRoutine(CallAfter(onClick, CLICK_CALLBACK_DELAY));
        }
    } else if (animator) {
        animator->SetBool("hold", false);
    }
}

// Takes the callback by value, since the routine resumes after the caller has returned.
Engine::Routine CrosspromoIconDragger::CallAfter(CrosspromoClickCallback callback, float seconds) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    callback();
}

void CrosspromoIconDragger::Update() {
    TakeParts();
    if (!rectTransform) {
        return;
    }
    const float now = Engine::Time::realtimeSinceStartup();
    if (pointerDown) {
        treatLikeAClick = treatLikeAClick && now - downTime < MOVE_AFTER_DURATION;
        // Without a matching touch the target is the present place, so the icon stays put.
        destPercentPos = anchor();
        for (const Engine::Touch& touch : Engine::Input::touches()) {
            if (touch.fingerId == fingerId) {
                // Screen fractions serve as anchors here, which fits a parent that covers the
                // screen.
                destPercentPos = {touch.position.x / static_cast<float>(Engine::Application::screenWidth()),
                                  touch.position.y / static_cast<float>(Engine::Application::screenHeight())};
            }
        }
    }
    if (now - lastUpdateTime <= MOVE_UPDATE_INTERVALS) {
        return;
    }
    lastUpdateTime = now;
    // The initial upTime of -1000 keeps an untouched icon from counting as just released.
    const bool following = pointerDown || now - upTime < RETURN_AFTER_DURATION;
    const Engine::Vector2 target = following ? destPercentPos : basePercentPos;
    const float factor = following ? SMOOTH_MOVE_FACTOR : SMOOTH_RETURN_FACTOR;
    const Engine::Vector2 current = anchor();
    // Covers a fixed share of the remaining way: from 0.2 towards 0.6 with factor 0.15, the next
    // anchor is 0.26.
    SetAnchor(current + (target - current) * factor);
}

} // namespace Common::Managers
