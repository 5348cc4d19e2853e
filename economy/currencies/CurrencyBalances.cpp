/*
 * Asks the manager registry for each currency service on every call and copies its amount, so the
 * result is a snapshot that does not follow later changes.
 */
#include "economy/currencies/CurrencyBalances.h"

#include "core/managers/Manager.h"
#include "economy/currencies/AbstractSoftCurrencyManager.h"
#include "economy/currencies/HardCurrencyManager.h"

namespace Gameplay {

CurrencyBalances CurrencyBalances::Current() {
    using Common::Managers::Manager;
    CurrencyBalances balances;
    if (const auto* soft = Manager::Get<AbstractSoftCurrencyManager>()) {
        balances.soft = soft->GetCurrencyAmount();
    }
    if (const auto* hard = Manager::Get<HardCurrencyManager>()) {
        balances.hard = hard->GetCurrencyAmount();
    }
    return balances;
}

} // namespace Gameplay
