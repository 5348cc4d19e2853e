#pragma once

#include <cstdint>

namespace Gameplay {

// Both balances as the currency services hold them now (0 for a service that is not there): what
// the analytics payloads and the change notification carry.
struct CurrencyBalances {
    int32_t soft = 0;
    int32_t hard = 0;

    static CurrencyBalances Current();
};

} // namespace Gameplay
