/*
 * Connects a tile's buy button to its product.
 */
#include "ui/menu/shop/UiShopItem.h"

#include "economy/shop/BuyableProduct.h"
#include "engine/ui/Button.h"

namespace MainMenu {

void UiShopItem::SetUp(Shop::BuyableProduct& buyableProduct, Shop::AdditionalShopItemData*) {
    if (Engine::Button* button = buyButton.Get()) {
        // Held weakly so the button does not keep the product alive; after the product is gone, a
        // press does nothing.
        std::weak_ptr<Shop::BuyableProduct> product = buyableProduct.weak_from_this();
        button->onClick.AddListener([product] {
            if (auto found = product.lock()) {
                found->TryBuy();
            }
        });
    }
}

} // namespace MainMenu
