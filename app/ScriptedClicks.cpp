/*
 * Replays scripted clicks as touches against real time, keeping those still pressed in a list
 * until their release is due.
 */
#include "app/ScriptedClicks.h"

#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace App {

// The cursor in BeforeFrame stops at the first click not yet due, so the list must be in time
// order; clicks with equal times keep their given order.
ScriptedClicks::ScriptedClicks(std::vector<ScriptedClick> clicks) : clicks(std::move(clicks)) {
    std::stable_sort(
        this->clicks.begin(), this->clicks.end(),
        [](const ScriptedClick& a, const ScriptedClick& b) { return a.atSeconds < b.atSeconds; });
}

void ScriptedClicks::BeforeFrame() {
    Engine::InputSystem& input = Engine::InputSystem::Get();
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    // Releasing before pressing leaves a new tap down for one whole frame.
    std::erase_if(held, [&](const Held& each) {
        if (now < each.releaseAt) {
            return false;
        }
        input.EndTouch(each.finger, {each.click.x, each.click.y});
        return true;
    });
    while (next < clicks.size() && now >= clicks[next].atSeconds) {
        const ScriptedClick& click = clicks[next++];
        // A tap is released before the next frame; a hold once its time has passed.
        const double releaseAt = click.holdSeconds > 0 ? now + click.holdSeconds : now;
        held.push_back({input.BeginTouch({click.x, click.y}), click, releaseAt});
    }
}

} // namespace App
