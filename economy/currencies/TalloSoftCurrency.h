#pragma once

#include "economy/currencies/CurrencyAsset.h"

#include <functional>
#include <memory>
#include <string>

namespace Gameplay {

// The coins, through the soft-currency service. A purchase it cannot pay opens the way to more
// coins.
class TalloSoftCurrency : public CurrencyAsset {
public:
    using CurrencyAsset::CurrencyAsset;

    void AddCurrencyAmountChangeListener(const BalanceListener& listener) override;
    void RemoveCurrencyAmountChangeListener(const BalanceListener& listener) override;
    std::shared_ptr<Engine::Sprite> CurrencySprite() const override;
    bool TryToBuySomething(const std::string& id, int32_t defaultPrice) override;
    void TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                           const std::string& itemId) override;
    void OnCurrencyAmountChange(int32_t changeValue) override;
    int32_t GetCurrencyAmount() const override;
    // The balance against the given default price.
    bool CanIBuyThis(const std::string& id, int32_t defaultPrice) const override;
    int32_t GetPrice(const std::string& id, int32_t defaultPrice) const override;
    bool CanGetMoreCurrency() const override { return true; }
    void GetMoreCurrency() override;
};

} // namespace Gameplay
