#pragma once

#include "core/events/values/CallbackList.h"

#include <cstdint>
#include <string>

namespace Gameplay {

// The stored balance of one currency and the listeners of its changes. Every change is written
// to the preference store at once, so the frame's commit holds it. The balance never wraps and
// never goes below 0: a gain past the largest balance stops there, and a payment of more than the
// balance is refused with a warning and changes nothing.
class CurrencyBalance {
public:
    using Listener = CallbackList<int32_t>::Callback;

    // `currencyId` names the currency in warnings and in the change notification ("soft", "hard").
    CurrencyBalance(std::string prefsKey, std::string currencyId);

    // Reads the stored balance (0 when absent; a stored negative value reads as 0).
    void Load();
    int32_t Value() const { return value_; }
    const std::string& currencyId() const { return currencyId_; }

    // Adds a signed amount and stores the result; then every listener is told the new balance and
    // CurrencyChangedEvent is raised. False, with nothing changed, for a refused payment.
    bool Change(int32_t change);
    // Stores max(value, 0) without telling anyone.
    void Set(int32_t value);

    // The configured price of an item key in this currency ("currency.<id>.price.<key>", the
    // fraction dropped), defaultPrice when none is configured.
    int32_t ConfiguredPrice(const std::string& key, int32_t defaultPrice) const;
    // Pays the price: false, changing nothing, when it is negative (with a warning naming `what`)
    // or more than the balance. A paid purchase of a named item (`itemId` not empty) is reported
    // to the statistics service.
    enum class Payment { Paid, Short, Refused };
    Payment Pay(int32_t price, const std::string& what, const std::string& itemId);

    void AddListener(const Listener& listener) { listeners_.Add(listener); }
    void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }

    // a + b, held within 0 and the largest int32.
    static int32_t SaturatingAdd(int32_t a, int32_t b);

private:
    void Store();

    std::string prefsKey_;
    std::string currencyId_;
    int32_t value_ = 0;
    CallbackList<int32_t> listeners_;
};

} // namespace Gameplay
