/*
 * Keeps the hard-currency balance by passing the work on to one CurrencyBalance member, which Init
 * loads before the other calls use it. Both purchase overloads end in balance.Pay and count
 * nothing but Payment::Paid as success. Ad offers go to CurrencyAdOffers, and the shop is reached
 * through a callback set from outside.
 */
#include "economy/currencies/HardCurrencyManager.h"

#include "economy/currencies/CurrencyAdOffers.h"
#include "economy/currencies/DeveloperKeys.h"

namespace Gameplay {

void HardCurrencyManager::Init() {
    balance.Load();
}

void HardCurrencyManager::Update() {
    if (DeveloperKeys::Pressed(Engine::KeyCode::Alpha4)) {
        OnCurrencyAmountChange(10);
    }
}

void HardCurrencyManager::AddCurrencyAmountChangeListener(const BalanceListener& listener) {
    balance.AddListener(listener);
}

void HardCurrencyManager::RemoveCurrencyAmountChangeListener(const BalanceListener& listener) {
    balance.RemoveListener(listener);
}

void HardCurrencyManager::OnCurrencyAmountChange(int32_t changeValue) {
    balance.Change(changeValue);
}

bool HardCurrencyManager::TryToBuySomething(const std::string& key, int32_t defaultPrice) {
    return balance.Pay(GetPrice(key, defaultPrice), key, key) == CurrencyBalance::Payment::Paid;
}

bool HardCurrencyManager::CanGetMoreCurrencyForAd() const {
    return CurrencyAdOffers::CanGetHardCurrencyForAd();
}

void HardCurrencyManager::GetMoreCurrencyForAd(bool decrementStock) {
    CurrencyAdOffers::OfferHardCurrencyForAd(decrementStock);
}

// The item id also serves as the text naming the purchase; when it is empty, "a purchase" stands
// in, while the id itself is still passed on unchanged.
void HardCurrencyManager::TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                            const std::function<void()>& onError,
                                            const std::function<void()>&, const std::string& itemId) {
    if (balance.Pay(price, itemId.empty() ? std::string("a purchase") : itemId, itemId) ==
        CurrencyBalance::Payment::Paid) {
        if (onSuccess) {
            onSuccess();
        }
    } else if (onError) {
        onError();
    }
}

// Reserves nothing: the purchase makes its own check in balance.Pay, so its result is the one to
// act on.
bool HardCurrencyManager::CanIBuyThis(const std::string& key, int32_t defaultPrice) const {
    return balance.Value() >= GetPrice(key, defaultPrice);
}

int32_t HardCurrencyManager::GetPrice(const std::string& key, int32_t defaultPrice) const {
    return balance.ConfiguredPrice(key, defaultPrice);
}

void HardCurrencyManager::GetMoreCurrency() {
    // The callback's answer is ignored, so when the shop does not open, no ad is offered instead.
    if (openShopTab) {
        openShopTab();
    }
}

} // namespace Gameplay
