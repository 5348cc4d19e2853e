#pragma once

#include "core/events/payloads/Event.h"

#include <cstdint>

namespace Events {

// The player's standing: the trophy count (the global ranking's score) and the global ranking
// tier. Build it with designated initialisers, so the two numbers cannot change places.
struct PlayerStanding {
    int32_t Trophies = 0;
    int32_t GlobalTier = 1;

    bool operator==(const PlayerStanding&) const = default;
};

// The player's standing as its owner (PlayerStandingManager) received it, raised once for every
// standing it receives; the one notification of the trophies and the tier.
class StandingChangedEvent : public Event {
    ENGINE_TYPE(StandingChangedEvent, Event)
public:
    explicit StandingChangedEvent(PlayerStanding standing) : Standing(standing) {}

    PlayerStanding Standing;
};

} // namespace Events
