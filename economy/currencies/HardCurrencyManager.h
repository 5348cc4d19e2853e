#pragma once

#include "core/managers/Manager.h"
#include "economy/currencies/CurrencyBalance.h"
#include "economy/currencies/ICurrency.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Gameplay {

// The hard currency (analytics name "hard"): the balance stored under "hc.value", spending at
// configured prices ("currency.hard.price." + key) and, while the main menu is the screen, the
// way to the shop tab where it is bought.
class HardCurrencyManager : public Common::Managers::Manager, public ICurrency {
public:
    static constexpr const char* PREFS_KEY_HC = "hc.value";

    // Scene data: the currency's picture.
    std::shared_ptr<Engine::Sprite> _CurrencySprite;
    // Set by the assembly: opens the main menu's shop tab where hard currency is bought, when the
    // main menu is the screen; false when it did not.
    std::function<bool()> openShopTab;

    void AddCurrencyAmountChangeListener(const BalanceListener& listener) override;
    void RemoveCurrencyAmountChangeListener(const BalanceListener& listener) override;
    std::shared_ptr<Engine::Sprite> CurrencySprite() const override { return _CurrencySprite; }
    // Pays the configured price of the key; false, changing nothing, when the balance is short or
    // the price is negative.
    bool TryToBuySomething(const std::string& key, int32_t defaultPrice) override;
    // Pays `price` when the balance allows it and then calls onSuccess (when given), otherwise
    // onError (when given); it never offers more currency by itself. onCancel is never called.
    virtual void TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                   const std::function<void()>& onError,
                                   const std::function<void()>& onCancel, const std::string& itemId);
    void OnCurrencyAmountChange(int32_t changeValue) override;
    int32_t GetCurrencyAmount() const override { return balance.Value(); }
    // The balance against the configured price of the key.
    bool CanIBuyThis(const std::string& key, int32_t defaultPrice) const override;
    bool CanIBuyThis(int32_t cost) const { return balance.Value() >= cost; }
    // The configured price of the key, the fraction dropped.
    int32_t GetPrice(const std::string& key, int32_t defaultPrice) const override;
    bool CanGetMoreCurrency() const override { return true; }
    void GetMoreCurrency() override;
    // Stores max(value, 0) as the balance without telling anyone.
    void SaveHardCurrency(int32_t value) { balance.Set(value); }
    // Hard currency for a watched ad: offered when "free.hc.enabled" is 1 and its ad stock has a
    // unit; the watch-ads popup pays "currency.hard.per.ad", using up a unit when decrementStock.
    bool CanGetMoreCurrencyForAd() const;
    void GetMoreCurrencyForAd(bool decrementStock);

protected:
    void Init() override;
    // In developer mode, the key 4 adds 10.
    void Update() override;

private:
    CurrencyBalance balance{PREFS_KEY_HC, "hard"};
};

} // namespace Gameplay
