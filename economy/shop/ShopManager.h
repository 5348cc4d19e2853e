#pragma once

#include "core/managers/Manager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
class Sprite;
} // namespace Engine

namespace ItemVInventory {
class ItemDefinition;
}

namespace Gameplay {

class CurrencyAsset;
class ICurrency;

// A generic shop: currencies by id with their picture, and items sold for one of them. The menu
// asks it only for the picture and name of a currency (CurrencyItemUI); ShopItemUI and
// PeriodicFreeChestItemUI show and sell its items.
class ShopManager : public Common::Managers::Manager {
public:
    struct CurrencyItem {
        std::string id;
        std::shared_ptr<Engine::Sprite> sprite;
        std::shared_ptr<CurrencyAsset> currency;
        std::shared_ptr<Engine::Prefab> currencyTemplate;
    };
    struct ShopItem {
        std::string productId;
        std::string currencyId;
        std::string shopCategory;
        int32_t defaultPrice = 0;
        // The item granted, picked up once per purchase; not owned.
        ItemVInventory::ItemDefinition* item = nullptr;
        std::shared_ptr<Engine::Prefab> shopItemTemplate;

        // The registered shop's currency of currencyId; none without a shop.
        ICurrency* GetCurrency() const;
        // The registered shop's Buy of this entry; false without a shop.
        bool Buy() const;
        // The currency can pay the entry's price.
        bool Unlocked() const;
    };

    // Scene data.
    std::shared_ptr<ICurrency> defaultCurrency;
    std::vector<CurrencyItem> currencies;
    std::vector<ShopItem> shopItems;
    // Filled by Init from the currency entries.
    std::map<std::string, ICurrency*> itemToCurrencyDictionary;

    // The currency of that id; otherwise logs an error and answers defaultCurrency (may be null).
    ICurrency* GetCurrency(const std::string& id) const;
    // The first entry of that currency asset, or none.
    const CurrencyItem* GetCurrencyItem(const ICurrency* currency) const;
    const CurrencyItem* GetCurrencyItem(const std::string& currencyId) const;
    // Buys the first item entry of that product id; false when there is none.
    bool Buy(const std::string& id);
    // Pays the entry's price in its currency (the configured price of productId, else
    // defaultPrice); when paid, picks the item up once and answers true. Nothing changes when the
    // currency can't pay.
    bool Buy(const ShopItem& item);

protected:
    void Init() override;
};

} // namespace Gameplay
