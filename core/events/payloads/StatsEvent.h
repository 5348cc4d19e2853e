#pragma once

#include "core/events/payloads/Event.h"

#include <cstdint>

namespace Events {

// The currency figures every statistics payload reports: the soft (Silver) and hard (Gold)
// currency balances when raised and the change the reported action made (0 where the raiser does
// not compute it).
struct CurrencyFigures {
    int32_t Silver = 0;
    int32_t SilverDelta = 0;
    int32_t Gold = 0;
    int32_t GoldDelta = 0;
};

// Base of the payloads reported to analytics. Each statistics payload is built from an aggregate
// of its own fields and the currency figures, both written with designated initialisers
// (`{.Cups = 3, .CupsDelta = -1}`), so that no two numbers can change places unnoticed.
class StatsEvent : public Event, public CurrencyFigures {
    ENGINE_TYPE(StatsEvent, Event)
protected:
    explicit StatsEvent(const CurrencyFigures& currencies) : CurrencyFigures(currencies) {}
};

} // namespace Events
