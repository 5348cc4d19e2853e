/*
 * Turns a pickup into a change of the soft-currency amount and a failed one into the opposite
 * change, both through the service that softCurrency looks up and keeps.
 */
#include "economy/items/CurrencyPickupBehavior.h"

#include "core/managers/Manager.h"
#include "economy/currencies/AbstractSoftCurrencyManager.h"

#include <limits>

namespace ItemVInventory {

Gameplay::AbstractSoftCurrencyManager* CurrencyPickupBehavior::softCurrency() {
    if (!_softCurrency.Get()) {
        _softCurrency = Common::Managers::Manager::Get<Gameplay::AbstractSoftCurrencyManager>();
    }
    return _softCurrency.Get();
}

bool CurrencyPickupBehavior::Pickup(int32_t amount, int32_t) {
    if (auto* coins = softCurrency()) {
        coins->OnCurrencyAmountChange(amount);
    }
    // Reports success even when no currency service was found.
    return true;
}

void CurrencyPickupBehavior::OnFailPickup(int32_t amount, int32_t) {
    // The lowest int32_t has no positive counterpart, so negating it would overflow.
    if (auto* coins = softCurrency(); coins && amount != std::numeric_limits<int32_t>::min()) {
        coins->OnCurrencyAmountChange(-amount);
    }
}

} // namespace ItemVInventory
