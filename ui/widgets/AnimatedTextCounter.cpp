/*
 * Counts a number label up to a target in bumps. AnimateTo or Animate sets the target, and Update
 * makes a bump whenever the interval has passed until current_ equals target_. Each bump moves the
 * number, swells the label and may play a sound, and Update shrinks the label between bumps.
 */
#include "ui/widgets/AnimatedTextCounter.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/IInterfaceSounds.h"

#include <algorithm>
#include <string>

namespace Common::GameUI {

void AnimatedTextCounter::Awake() {
    text = GetComponent<Engine::Text>();
    current_ = 0;
    Show(0);
}

void AnimatedTextCounter::Show(int value) {
    if (Engine::Text* label = text.Get()) {
        label->text = std::to_string(value);
    }
}

void AnimatedTextCounter::Bump() {
    lastBumpTime = Engine::Time::realtimeSinceStartup();
    transform().SetLocalScale({BUMP_X_SCALE, BUMP_Y_SCALE, 1});
    // From 0 to 10 the label shows 5, 7, 8, 9, 10. The minimum of 1 keeps the last steps moving,
    // as 1 / 2 is 0, and the min below stops at the target. A target below the current number is
    // reached in one bump.
    const int step = std::max(1, (target_ - current_) / 2);
    current_ = std::min(current_ + step, target_);
    Show(current_);
    if (playCoinBumpSound) {
        if (IInterfaceSounds* sounds = IInterfaceSounds::Find()) {
            sounds->PlayInterfaceClip("coin_bump");
        }
    }
}

void AnimatedTextCounter::Update() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (current_ == target_) {
        transform().SetLocalScale({1, 1, 1});
    } else if (now > lastBumpTime + BUMPS_INTERVAL) {
        Bump();
    }
    if (transform().localScale().x > 1) {
        // Clamped because Bump reads the clock again, so lastBumpTime can be slightly later than
        // `now`.
        const float t = Engine::Mathf::Clamp01((now - lastBumpTime) / BUMPS_INTERVAL);
        transform().SetLocalScale({BUMP_Y_SCALE * Engine::Mathf::Lerp(BUMP_X_SCALE, 1, t),
                                   Engine::Mathf::Lerp(BUMP_Y_SCALE, 1, t), 1});
    }
}

void AnimatedTextCounter::AnimateTo(int to, bool immediate) {
    if (immediate || current_ >= to) {
        current_ = target_ = to;
        Show(to);
    } else {
        target_ = to;
        Bump();
    }
}

// Sets the numbers only: the label keeps its old text until Update makes the first bump.
void AnimatedTextCounter::Animate(int from, int to) {
    current_ = from;
    target_ = to;
}

} // namespace Common::GameUI
