/*
 * Passes currency calls on to the HardCurrencyManager service and holds no balance of its own. The
 * service is looked up anew for each call, and when there is none the call falls back to a neutral
 * answer: nothing happens, or the result is null, false, zero or the default price.
 */
#include "economy/currencies/TalloHardCurrency.h"

#include "core/managers/Manager.h"
#include "economy/currencies/HardCurrencyManager.h"

namespace Gameplay {

namespace {

HardCurrencyManager* Hard() {
    return Common::Managers::Manager::Get<HardCurrencyManager>();
}

} // namespace

// Without a service the listener is dropped, not kept for later, so it has to be added once the
// manager exists.
void TalloHardCurrency::AddCurrencyAmountChangeListener(const BalanceListener& listener) {
    if (auto* hard = Hard()) {
        hard->AddCurrencyAmountChangeListener(listener);
    }
}

void TalloHardCurrency::RemoveCurrencyAmountChangeListener(const BalanceListener& listener) {
    if (auto* hard = Hard()) {
        hard->RemoveCurrencyAmountChangeListener(listener);
    }
}

std::shared_ptr<Engine::Sprite> TalloHardCurrency::CurrencySprite() const {
    auto* hard = Hard();
    return hard ? hard->CurrencySprite() : nullptr;
}

bool TalloHardCurrency::TryToBuySomething(const std::string& id, int32_t defaultPrice) {
    auto* hard = Hard();
    return hard && hard->TryToBuySomething(id, defaultPrice);
}

// Both onError and onCancel are passed as null, so a failed payment ends silently: the caller
// learns of success through onSuccess and of nothing else.
void TalloHardCurrency::TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                          const std::string& itemId) {
    if (auto* hard = Hard()) {
        hard->TryToBuySomething(price, onSuccess, nullptr, nullptr, itemId);
    }
}

void TalloHardCurrency::OnCurrencyAmountChange(int32_t changeValue) {
    if (auto* hard = Hard()) {
        hard->OnCurrencyAmountChange(changeValue);
    }
}

int32_t TalloHardCurrency::GetCurrencyAmount() const {
    auto* hard = Hard();
    return hard ? hard->GetCurrencyAmount() : 0;
}

bool TalloHardCurrency::CanIBuyThis(const std::string& id, int32_t defaultPrice) const {
    auto* hard = Hard();
    return hard && hard->CanIBuyThis(id, defaultPrice);
}

// The caller's default is returned without a service, so a price can still be shown although
// CanIBuyThis is false then.
int32_t TalloHardCurrency::GetPrice(const std::string& id, int32_t defaultPrice) const {
    auto* hard = Hard();
    return hard ? hard->GetPrice(id, defaultPrice) : defaultPrice;
}

void TalloHardCurrency::GetMoreCurrency() {
    if (auto* hard = Hard()) {
        hard->GetMoreCurrency();
    }
}

} // namespace Gameplay
