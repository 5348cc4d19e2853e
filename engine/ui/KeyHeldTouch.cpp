/*
 * Turns held keys into one simulated touch: Update begins it, moves it while keys stay down and
 * lifts it once they are released. finger_ holds the touch's id between frames, and a negative
 * value means that none is down.
 */
#include "engine/ui/KeyHeldTouch.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

bool AnyHeld(const InputSystem& input, const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&input](KeyCode key) { return input.key(key); });
}

} // namespace

void KeyHeldTouch::Update() {
    InputSystem& input = InputSystem::Get();
    // Opposite directions cancel out; with left and right both down and nothing else held, the
    // finger is lifted.
    const Vector2 push(static_cast<float>(AnyHeld(input, right)) - static_cast<float>(AnyHeld(input, left)),
                       static_cast<float>(AnyHeld(input, up)) - static_cast<float>(AnyHeld(input, down)));
    const bool pushed = push.x != 0 || push.y != 0;
    if (!pushed && !AnyHeld(input, keys)) {
        Lift();
        return;
    }
    RectTransform* rect = GetRectTransform(gameObject());
    if (!rect) {
        return;
    }
    const Rect bounds = rect->WorldBounds();
    Vector2 at = bounds.center();
    if (pushed) {
        // Normalizing keeps diagonals from reaching further: up and right on a 100 by 100
        // rectangle with reach 0.8 moves the finger about 28 on each axis, not 40.
        const Vector2 direction = push.normalized();
        at += Vector2(direction.x * bounds.width, direction.y * bounds.height) * (reach / 2);
    }
    if (finger_ < 0) {
        finger_ = input.BeginTouch(at);
    } else {
        input.MoveTouch(finger_, at);
    }
}

void KeyHeldTouch::OnDisable() {
    Lift();
}

void KeyHeldTouch::Lift() {
    if (finger_ < 0) {
        return;
    }
    InputSystem& input = InputSystem::Get();
    const RectTransform* rect = GetRectTransform(gameObject());
    input.EndTouch(finger_, rect ? rect->WorldBounds().center() : Vector2());
    finger_ = -1;
}

} // namespace Engine
