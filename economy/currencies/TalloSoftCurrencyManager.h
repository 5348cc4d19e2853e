#pragma once

#include "economy/currencies/AbstractSoftCurrencyManager.h"
#include "economy/currencies/CurrencyBalance.h"

#include <functional>

namespace Gameplay {

// The soft currency (coins): the balance stored under "sc.value", spending at configured prices
// ("currency.soft.price." + key), and the way to more coins: the shop tab where coins are bought
// while the main menu is the screen, otherwise coins for an ad (CurrencyAdOffers).
class TalloSoftCurrencyManager : public AbstractSoftCurrencyManager {
public:
    static constexpr const char* PREFS_KEY_SC = "sc.value";

    // Set by the assembly: opens the main menu's shop tab where coins are bought, when the main
    // menu is the screen; false when it did not (another screen, or no such tab).
    std::function<bool()> openShopTab;

    void AddCurrencyAmountChangeListener(const BalanceListener& listener) override;
    void RemoveCurrencyAmountChangeListener(const BalanceListener& listener) override;
    void OnCurrencyAmountChange(int32_t changeValue) override;
    int32_t GetCurrencyAmount() const override { return balance.Value(); }
    int32_t GetProbableCurrency() const override { return balance.Value(); }
    void SaveSoftCurrency(int32_t value) override { balance.Set(value); }
    void TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                           const std::function<void()>& onError,
                           const std::function<void()>& onCancel) override;
    // Pays the configured price of the key; false, changing nothing, when the balance is short or
    // the price is negative.
    bool TryToBuySomething(const std::string& key, int32_t defaultPrice) override;
    // The configured price of the key, the fraction dropped.
    int32_t GetPrice(const std::string& key, int32_t defaultPrice) const override;
    void GetMoreCurrency() override;

protected:
    void Init() override;
    // In developer mode, the key 3 adds 10 coins.
    void Update() override;

private:
    CurrencyBalance balance{PREFS_KEY_SC, "soft"};
};

} // namespace Gameplay
