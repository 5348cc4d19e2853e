#pragma once

#include "engine/callback/Callback.h"
#include "utilities/gameevents/GameEvent.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Common::Utils::GameEvents {

// A process-wide channel of game events. Listeners may be added and removed from any thread
// (lock-free, by swapping an immutable list); Propagate calls them on the caller's thread.
class GameEventsManager {
public:
    using OnGameEvent = Engine::Callback<void(const GameEvent&)>;

    static void AddListener(const OnGameEvent& listener);
    // Removes the last registration equal to `listener`, if any.
    static void RemoveListener(const OnGameEvent& listener);
    // Calls every listener with `ev` in the order they were added, over the list as it is now. A
    // listener's exception reaches the caller and the listeners after it are not called.
    static void Propagate(const GameEvent& ev);

private:
    using List = std::vector<OnGameEvent>;
    static std::atomic<std::shared_ptr<const List>> listeners;
};

} // namespace Common::Utils::GameEvents
