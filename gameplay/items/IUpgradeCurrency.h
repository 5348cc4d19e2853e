#pragma once

#include <cstdint>

namespace ItemVInventory {

// The soft currency as an item upgrade pays it. A change is written to the preference store
// without saving it, so that the upgrade's one save (the backpack's) covers the coins with the
// shards and the level. The soft-currency service of the economy implements it.
class IUpgradeCurrency {
public:
    virtual ~IUpgradeCurrency() = default;

    virtual int32_t GetCurrencyAmount() const = 0;
    // Adds a signed amount to the balance.
    virtual void OnCurrencyAmountChange(int32_t changeValue) = 0;
};

} // namespace ItemVInventory
