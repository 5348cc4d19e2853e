#pragma once

#include "engine/resources/Asset.h"

#include <memory>
#include <string>

namespace Rewards {
class RewardData;
}

namespace Shop {

// A product of the shop: a reward given in exchange for something. Its asset name is its item id
// for prices and analytics. Made with make_shared (a purchase holds its product while it runs).
class BuyableProduct : public Engine::Asset, public std::enable_shared_from_this<BuyableProduct> {
public:
    using Engine::Asset::Asset;

    std::shared_ptr<Rewards::RewardData> rewardData;

    const std::shared_ptr<Rewards::RewardData>& RewardData() const { return rewardData; }
    const std::string& ItemId() const { return Engine::EngineObject::GetName(); }

    virtual bool CanBuy() const { return true; }
    virtual std::string GetPriceText() const { return {}; }
    // Starts the purchase; false when it did not start.
    virtual bool TryBuy() = 0;
};

} // namespace Shop
