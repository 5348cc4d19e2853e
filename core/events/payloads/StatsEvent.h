#pragma once

#include "core/events/payloads/Event.h"

#include <cstdint>

namespace Events {

// Base of the payloads reported to analytics: the soft (Silver) and hard (Gold) currency balances
// when raised and the change the reported action made (0 where the raiser does not compute it).
class StatsEvent : public Event {
    ENGINE_TYPE(StatsEvent, Event)
public:
    StatsEvent(int32_t silver, int32_t silverDelta, int32_t gold, int32_t goldDelta)
        : Silver(silver), SilverDelta(silverDelta), Gold(gold), GoldDelta(goldDelta) {}

    int32_t Silver;
    int32_t SilverDelta;
    int32_t Gold;
    int32_t GoldDelta;
};

} // namespace Events
