/*
 * Keeps the listeners in an immutable list behind an atomic shared pointer, with null standing for
 * no listeners. Changes copy the list, edit the copy and swap it in, while sending works on a
 * snapshot.
 */
#include "utilities/gameevents/GameEventsManager.h"

#include <algorithm>

namespace Common::Utils::GameEvents {

std::atomic<std::shared_ptr<const GameEventsManager::List>> GameEventsManager::listeners;

void GameEventsManager::AddListener(const OnGameEvent& listener) {
    std::shared_ptr<const List> current = listeners.load();
    std::shared_ptr<const List> next;
    do {
        auto combined = current ? std::make_shared<List>(*current) : std::make_shared<List>();
        combined->push_back(listener);
        // A failed exchange reloads current, so the copy is rebuilt from the newest list and no
        // concurrent change is lost.
        next = std::move(combined);
    } while (!listeners.compare_exchange_weak(current, next));
}

void GameEventsManager::RemoveListener(const OnGameEvent& listener) {
    std::shared_ptr<const List> current = listeners.load();
    std::shared_ptr<const List> next;
    do {
        if (!current) {
            return;
        }
        auto found = std::find(current->rbegin(), current->rend(), listener);
        if (found == current->rend()) {
            return;
        }
        auto remaining = std::make_shared<List>(*current);
        // Turns the reverse position into a forward index: for A, B, A the last A has distance 3,
        // hence index 2.
        remaining->erase(remaining->begin() + (std::distance(found, current->rend()) - 1));
        next = remaining->empty() ? nullptr : std::move(remaining);
    } while (!listeners.compare_exchange_weak(current, next));
}

void GameEventsManager::Propagate(const GameEvent& ev) {
    // The snapshot keeps the list alive while listeners add or remove registrations; such changes
    // take effect from the next call.
    std::shared_ptr<const List> snapshot = listeners.load();
    if (!snapshot) {
        return;
    }
    for (const OnGameEvent& listener : *snapshot) {
        listener(ev);
    }
}

} // namespace Common::Utils::GameEvents
