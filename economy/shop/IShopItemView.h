#pragma once

namespace Shop {

class AdditionalShopItemData;
class BuyableProduct;

// A shop tile as the shop's fragments set it up; the menu's tile components implement it.
class IShopItemView {
public:
    virtual ~IShopItemView() = default;

    // Shows the product (and the extras, which may be null) and sends a press of its buy button to
    // the product.
    virtual void SetUp(BuyableProduct& buyableProduct, AdditionalShopItemData* additionalShopItemData) = 0;
};

} // namespace Shop
