#pragma once

#include "core/events/payloads/StatsEvent.h"

#include <cstdint>

namespace Gameplay {

// Both balances as the currency services hold them now (0 for a service that is not there): what
// the analytics payloads and the change notification carry.
struct CurrencyBalances {
    int32_t soft = 0;
    int32_t hard = 0;

    static CurrencyBalances Current();
    // The figures of a statistics payload: these balances and the changes the reported action made.
    Events::CurrencyFigures Figures(int32_t softChange = 0, int32_t hardChange = 0) const {
        return {.Silver = soft, .SilverDelta = softChange, .Gold = hard, .GoldDelta = hardChange};
    }
};

} // namespace Gameplay
