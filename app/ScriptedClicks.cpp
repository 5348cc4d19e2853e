#include "app/ScriptedClicks.h"

#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace App {

ScriptedClicks::ScriptedClicks(std::vector<ScriptedClick> clicks) : clicks(std::move(clicks)) {
    std::stable_sort(
        this->clicks.begin(), this->clicks.end(),
        [](const ScriptedClick& a, const ScriptedClick& b) { return a.atSeconds < b.atSeconds; });
}

void ScriptedClicks::BeforeFrame() {
    Engine::InputSystem& input = Engine::InputSystem::Get();
    if (held) {
        input.EndTouch(held->finger, {held->click.x, held->click.y});
        held.reset();
        return;
    }
    if (next < clicks.size() && Engine::Time::realtimeSinceStartup() >= clicks[next].atSeconds) {
        const ScriptedClick& click = clicks[next++];
        held = Held{input.BeginTouch({click.x, click.y}), click};
    }
}

} // namespace App
