#pragma once

#include "economy/shop/ShopFragment.h"
#include "utilities/json/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Asset;
}

namespace Shop {

// The shop's products, read from "Content/Shop": a list of products for each page ("chests",
// "gems"). A product names its reward (a reward kind's registry name and an amount), its price
// (a currency asset's registry name and an amount), the tile that shows it ("Shop/ChestTile",
// "Shop/ItemTile", "Shop/CurrencyTile"), a picture of the reward of its own when it has one, and the
// tile's extras: a chest tile's decoration picture
// and named colour (its model is that of the reward's chest), a currency pack's bonus in percent. A
// product that cannot be read, or that names what the game does not know, is refused with an
// error naming it.
class ShopCatalogue {
public:
    static constexpr const char* Path = "Content/Shop";

    std::vector<ShopFragment::ProductWithUIRepresentation> chests;
    std::vector<ShopFragment::ProductWithUIRepresentation> gems;

    // The registered asset of a name (reward kinds, currencies), null when none.
    using FindAsset = std::function<std::shared_ptr<Engine::Asset>(const std::string& name)>;

    static ShopCatalogue Load(const FindAsset& find);
    static ShopCatalogue Read(const Common::Utils::Json& file, const FindAsset& find);
};

} // namespace Shop
