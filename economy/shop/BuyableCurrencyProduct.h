#pragma once

#include "economy/shop/BuyableProduct.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Sprite;
}
namespace Gameplay {
class CurrencyAsset;
}

namespace Shop {

// A product priced in one of the game's currencies. A purchase is confirmed in the universal popup,
// then paid through the currency and granted, both in one save, and reported. A product that
// cannot be sold (a reward without a kind the game knows, a price below 0, no currency to pay
// with) is refused with a message before anything is taken.
class BuyableCurrencyProduct : public BuyableProduct {
public:
    using BuyableProduct::BuyableProduct;

    struct CurrencyWithAmount {
        // The price when the settings configure none for the item id.
        int32_t amount = 0;
        std::shared_ptr<Gameplay::CurrencyAsset> currency;
    };
    CurrencyWithAmount currencyWithAmount;

    // The currency's answer for the item id and the default price; false for a product that
    // cannot be sold.
    bool CanBuy() const override;
    // The default price.
    std::string GetPriceText() const override;
    std::shared_ptr<Engine::Sprite> GetCurrencySprite() const;
    // A product that cannot be sold is refused; one the player cannot afford offers more currency;
    // otherwise the confirmation popup opens (true).
    bool TryBuy() override;
    // What the confirmation button does: pays and grants, or offers more currency when the price
    // can no longer be paid.
    void Confirm();

    // Why the product cannot be sold; none when it can.
    std::optional<std::string> Fault() const;
    // "Do you want to buy {0}?" with the reward's name in place of "{0}" (the name taken as text).
    std::string ConfirmationText() const;

private:
    void Refuse(const std::string& fault) const;
};

} // namespace Shop
