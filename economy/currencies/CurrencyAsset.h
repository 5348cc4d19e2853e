#pragma once

#include "economy/currencies/ICurrency.h"
#include "engine/resources/Asset.h"

#include <functional>
#include <string>

namespace Gameplay {

// A currency named by data (rewards, products, widgets): a data asset that forwards every
// operation to its currency's service. A service that is not there answers a balance of 0 and
// refuses every purchase.
class CurrencyAsset : public Engine::Asset, public ICurrency {
public:
    using Engine::Asset::Asset;

    // Pays `price` and then calls onSuccess (when given); what a shortage does is the currency's.
    virtual void TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                   const std::string& itemId) = 0;
    using ICurrency::TryToBuySomething;
    bool CanGetMoreCurrency() const override { return false; }
    void GetMoreCurrency() override {}
};

} // namespace Gameplay
