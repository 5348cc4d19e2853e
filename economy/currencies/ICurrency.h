#pragma once

#include "engine/callback/Callback.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Gameplay {

// A currency as the rest of the game sees it: its balance and the listeners of its changes, its
// picture, prices by item key, spending, and a way for the player to get more. The two currency
// services implement it, and so do the currency assets that rewards, products and widgets name.
class ICurrency {
public:
    // Told the new balance after every change.
    using BalanceListener = Engine::Callback<void(int32_t)>;

    virtual ~ICurrency() = default;

    virtual void AddCurrencyAmountChangeListener(const BalanceListener& listener) = 0;
    virtual void RemoveCurrencyAmountChangeListener(const BalanceListener& listener) = 0;
    virtual std::shared_ptr<Engine::Sprite> CurrencySprite() const = 0;
    // Pays the configured price of the item key (defaultPrice when none is configured); false,
    // changing nothing, when the balance is short.
    virtual bool TryToBuySomething(const std::string& key, int32_t defaultPrice) = 0;
    // Adds a signed amount to the balance. The balance never wraps: a gain past the largest
    // balance stops there, and a payment of more than the balance is refused with a warning.
    virtual void OnCurrencyAmountChange(int32_t changeValue) = 0;
    virtual int32_t GetCurrencyAmount() const = 0;
    virtual bool CanIBuyThis(const std::string& key, int32_t defaultPrice) const = 0;
    // The configured price of the item key, defaultPrice when none is configured.
    virtual int32_t GetPrice(const std::string& key, int32_t defaultPrice) const = 0;
    virtual bool CanGetMoreCurrency() const = 0;
    // Offers the player a way to get more.
    virtual void GetMoreCurrency() = 0;
};

} // namespace Gameplay
