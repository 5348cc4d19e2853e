#pragma once

#include "core/managers/Manager.h"
#include "economy/currencies/ICurrency.h"
#include "gameplay/items/IUpgradeCurrency.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Gameplay {

// The soft-currency service (coins) as the rest of the game finds it,
// Manager::Get<AbstractSoftCurrencyManager>(). This base holds the neutral behaviour (a balance
// of 0 that nothing changes); TalloSoftCurrencyManager keeps the stored balance. It is also the
// currency that item upgrades pay their coins in.
class AbstractSoftCurrencyManager : public Common::Managers::Manager,
                                    public ICurrency,
                                    public ItemVInventory::IUpgradeCurrency {
public:
    // Scene data: the coin's picture.
    std::shared_ptr<Engine::Sprite> _CurrencySprite;

    std::shared_ptr<Engine::Sprite> CurrencySprite() const final { return _CurrencySprite; }

    void OnCurrencyAmountChange(int32_t) override {}
    int32_t GetCurrencyAmount() const override { return 0; }
    // Pays `price` when the balance allows it and then calls onSuccess (when given); otherwise
    // calls onError, or without one offers the way to more coins. onCancel is never called.
    virtual void TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                   const std::function<void()>& onError,
                                   const std::function<void()>& onCancel);
    bool TryToBuySomething(const std::string&, int32_t) override { return true; }
    // The balance as the widgets show it.
    virtual int32_t GetProbableCurrency() const { return 0; }
    // Stores max(value, 0) as the balance without telling anyone.
    virtual void SaveSoftCurrency(int32_t) {}
    virtual bool CanIBuyThis(int32_t cost) const { return GetCurrencyAmount() >= cost; }
    // Compares the balance with the given default price; the configured price is not consulted.
    bool CanIBuyThis(const std::string&, int32_t defaultPrice) const override {
        return GetCurrencyAmount() >= defaultPrice;
    }
    int32_t GetPrice(const std::string&, int32_t defaultPrice) const override { return defaultPrice; }
    bool CanGetMoreCurrency() const override { return true; }
    void GetMoreCurrency() override {}

protected:
    void Init() override {}
};

} // namespace Gameplay
