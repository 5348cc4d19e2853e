/*
 * Turns a list of timed key presses into key-down and key-up calls on the input system, with a
 * cursor into the time-sorted list and a second list of the keys still down.
 */
#include "app/ScriptedKeys.h"

#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace App {

ScriptedKeys::ScriptedKeys(std::vector<ScriptedKey> keys) : keys(std::move(keys)) {
    std::stable_sort(this->keys.begin(), this->keys.end(),
                     [](const ScriptedKey& a, const ScriptedKey& b) { return a.atSeconds < b.atSeconds; });
}

void ScriptedKeys::BeforeFrame() {
    Engine::InputSystem& input = Engine::InputSystem::Get();
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    std::erase_if(held, [&](const Held& each) {
        if (now < each.releaseAt) {
            return false;
        }
        input.SetKey(each.key.key, false);
        return true;
    });
    // Presses come after the releases above, so a key with no hold time, whose releaseAt is now,
    // stays down for one frame and goes up in the next call.
    while (next < keys.size() && now >= keys[next].atSeconds) {
        const ScriptedKey& key = keys[next++];
        input.SetKey(key.key, true);
        held.push_back({key, key.holdSeconds > 0 ? now + key.holdSeconds : now});
    }
}

} // namespace App
