/*
 * Builds a tile for each product under the parent with the same index and hands it the product and
 * its extras. The shorter list sets the limit: three products and two parents give two tiles.
 */
#include "economy/shop/ShopFragment.h"

#include "economy/shop/AdditionalShopItemData.h"
#include "economy/shop/BuyableProduct.h"
#include "economy/shop/IShopItemView.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"

namespace Shop {

void ShopFragment::Init(const std::vector<Engine::GameObject*>& shopItemsParent) const {
    for (size_t i = 0; i < productsToShow.size() && i < shopItemsParent.size(); ++i) {
        const ProductWithUIRepresentation& entry = productsToShow[i];
        // A skipped entry leaves its parent empty; later products do not move up.
        if (!shopItemsParent[i] || !entry.buyableProduct || !entry.uiRepresentation) {
            continue;
        }
        Engine::GameObject* tile = Engine::Instantiate(*entry.uiRepresentation, shopItemsParent[i]);
        // A template without the view at its root still appears, but is not set up.
        if (auto* view = tile->GetComponent<IShopItemView>()) {
            view->SetUp(*entry.buyableProduct, entry.additionalShopItemData.get());
        }
    }
}

} // namespace Shop
