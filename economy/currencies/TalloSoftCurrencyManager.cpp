/*
 * Runs the coin balance on one CurrencyBalance member, loaded in Init, and decides what follows a
 * purchase the player can't afford. Gains and payments go straight to that member. A short payment
 * with no error callback continues into GetMoreCurrency, which tries the shop, then an ad, then a
 * message.
 */
#include "economy/currencies/TalloSoftCurrencyManager.h"

#include "economy/EconomyToast.h"
#include "economy/currencies/CurrencyAdOffers.h"
#include "economy/currencies/DeveloperKeys.h"

namespace Gameplay {

void TalloSoftCurrencyManager::Init() {
    balance.Load();
}

void TalloSoftCurrencyManager::Update() {
    if (DeveloperKeys::Pressed(Engine::KeyCode::Alpha3)) {
        OnCurrencyAmountChange(10);
    }
}

void TalloSoftCurrencyManager::AddCurrencyAmountChangeListener(const BalanceListener& listener) {
    balance.AddListener(listener);
}

void TalloSoftCurrencyManager::RemoveCurrencyAmountChangeListener(const BalanceListener& listener) {
    balance.RemoveListener(listener);
}

void TalloSoftCurrencyManager::OnCurrencyAmountChange(int32_t changeValue) {
    balance.Change(changeValue);
}

void TalloSoftCurrencyManager::TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                                 const std::function<void()>& onError,
                                                 const std::function<void()>&) {
    const CurrencyBalance::Payment paid = balance.Pay(price, "a purchase", "");
    // The caller's onError takes the place of the offer. With 30 coins, a price of 50 and no
    // onError, the payment is Short and GetMoreCurrency runs; a payment that fails in another way
    // does nothing.
    if (paid == CurrencyBalance::Payment::Paid) {
        if (onSuccess) {
            onSuccess();
        }
    } else if (onError) {
        onError();
    } else if (paid == CurrencyBalance::Payment::Short) {
        GetMoreCurrency();
    }
}

// Unlike the overload with callbacks, this one leaves a short balance to the caller and offers
// nothing.
bool TalloSoftCurrencyManager::TryToBuySomething(const std::string& key, int32_t defaultPrice) {
    return balance.Pay(GetPrice(key, defaultPrice), key, key) == CurrencyBalance::Payment::Paid;
}

int32_t TalloSoftCurrencyManager::GetPrice(const std::string& key, int32_t defaultPrice) const {
    return balance.ConfiguredPrice(key, defaultPrice);
}

void TalloSoftCurrencyManager::GetMoreCurrency() {
    // An unset callback counts the same as a shop that did not open, and both go on to the ad
    // offer.
    if (openShopTab && openShopTab()) {
        return;
    }
    if (!CurrencyAdOffers::OfferCoinsForAd()) {
        ShowEconomyToast("currency.soft.not.enough", "Not enough coins");
    }
}

} // namespace Gameplay
