#pragma once

#include "engine/object/Component.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

namespace Shop {

class AdditionalShopItemData;
class BuyableProduct;

// One section of a shop page: its products, each with the tile template that shows it and the
// tile's extras.
class ShopFragment : public Engine::Component {
public:
    struct ProductWithUIRepresentation {
        std::shared_ptr<BuyableProduct> buyableProduct;
        // Carries an IShopItemView at its root.
        std::shared_ptr<Engine::Prefab> uiRepresentation;
        std::shared_ptr<AdditionalShopItemData> additionalShopItemData;
    };
    std::vector<ProductWithUIRepresentation> productsToShow;

    // Product i's tile, made under parent i and set up; products without a parent are not shown.
    void Init(const std::vector<Engine::GameObject*>& shopItemsParent) const;
};

} // namespace Shop
