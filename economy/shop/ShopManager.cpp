/*
 * Looks up currencies by id and sells shop entries for them. Init fills the id map that lookups
 * read, so until it has run they fall back to defaultCurrency. A purchase finds its entry, lets
 * the currency take the payment and then hands over the item; the methods of ShopItem reach the
 * same path through the registered manager.
 */
#include "economy/shop/ShopManager.h"

#include "economy/currencies/CurrencyAsset.h"
#include "engine/log/Log.h"
#include "gameplay/items/ItemDefinition.h"

namespace Gameplay {

void ShopManager::Init() {
    itemToCurrencyDictionary.clear();
    for (const CurrencyItem& entry : currencies) {
        // Stores a raw pointer that the entry keeps alive, so Init must run again after currencies
        // changes. With duplicate ids the later entry wins.
        itemToCurrencyDictionary[entry.id] = entry.currency.get();
    }
}

ICurrency* ShopManager::GetCurrency(const std::string& id) const {
    const auto found = itemToCurrencyDictionary.find(id);
    // An entry without a currency counts as unknown.
    if (found != itemToCurrencyDictionary.end() && found->second) {
        return found->second;
    }
    Engine::Log::Error("Couldn't find currency for id: " + id);
    return defaultCurrency.get();
}

const ShopManager::CurrencyItem* ShopManager::GetCurrencyItem(const ICurrency* currency) const {
    if (!currency) {
        return nullptr;
    }
    for (const CurrencyItem& entry : currencies) {
        if (entry.currency.get() == currency) {
            return &entry;
        }
    }
    return nullptr;
}

const ShopManager::CurrencyItem* ShopManager::GetCurrencyItem(const std::string& currencyId) const {
    // An unknown id is first replaced by defaultCurrency, so the answer may be that currency's
    // entry.
    return GetCurrencyItem(GetCurrency(currencyId));
}

bool ShopManager::Buy(const std::string& id) {
    for (const ShopItem& entry : shopItems) {
        if (entry.productId == id) {
            return Buy(entry);
        }
    }
    Engine::Log::Error("No shop item with the id: " + id);
    return false;
}

bool ShopManager::Buy(const ShopItem& item) {
    ICurrency* currency = GetCurrency(item.currencyId);
    // Payment comes first: a refused one returns before the item is granted.
    if (!currency || !currency->TryToBuySomething(item.productId, item.defaultPrice)) {
        return false;
    }
    if (item.item) {
        item.item->OnPickup(1, 0);
    }
    return true;
}

ICurrency* ShopManager::ShopItem::GetCurrency() const {
    const auto* shop = Common::Managers::Manager::Get<ShopManager>();
    return shop ? shop->GetCurrency(currencyId) : nullptr;
}

bool ShopManager::ShopItem::Buy() const {
    auto* shop = Common::Managers::Manager::Get<ShopManager>();
    return shop && shop->Buy(*this);
}

bool ShopManager::ShopItem::Unlocked() const {
    const ICurrency* currency = GetCurrency();
    return currency && currency->CanIBuyThis(productId, defaultPrice);
}

} // namespace Gameplay
