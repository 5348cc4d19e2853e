/*
 * Passes currency calls on to whichever AbstractSoftCurrencyManager is registered, so callers
 * don't depend on the concrete coin service. The lookup is repeated on each call and no pointer is
 * kept. With no service, actions do nothing and queries give null, false, zero or the default
 * price.
 */
#include "economy/currencies/TalloSoftCurrency.h"

#include "core/managers/Manager.h"
#include "economy/currencies/AbstractSoftCurrencyManager.h"

namespace Gameplay {

namespace {

AbstractSoftCurrencyManager* Soft() {
    return Common::Managers::Manager::Get<AbstractSoftCurrencyManager>();
}

} // namespace

void TalloSoftCurrency::AddCurrencyAmountChangeListener(const BalanceListener& listener) {
    if (auto* soft = Soft()) {
        soft->AddCurrencyAmountChangeListener(listener);
    }
}

// Goes to the service found now, so it reaches the listener only if that is the same service it
// was added to.
void TalloSoftCurrency::RemoveCurrencyAmountChangeListener(const BalanceListener& listener) {
    if (auto* soft = Soft()) {
        soft->RemoveCurrencyAmountChangeListener(listener);
    }
}

std::shared_ptr<Engine::Sprite> TalloSoftCurrency::CurrencySprite() const {
    auto* soft = Soft();
    return soft ? soft->CurrencySprite() : nullptr;
}

// False stands for a missing service as well as for a purchase that failed.
bool TalloSoftCurrency::TryToBuySomething(const std::string& id, int32_t defaultPrice) {
    auto* soft = Soft();
    return soft && soft->TryToBuySomething(id, defaultPrice);
}

// The item id is not passed on, as the service's overload takes none. The null onError matters:
// TalloSoftCurrencyManager leads the player to more coins on a short balance only when no error
// callback is given.
void TalloSoftCurrency::TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                          const std::string&) {
    if (auto* soft = Soft()) {
        soft->TryToBuySomething(price, onSuccess, nullptr, nullptr);
    }
}

void TalloSoftCurrency::OnCurrencyAmountChange(int32_t changeValue) {
    if (auto* soft = Soft()) {
        soft->OnCurrencyAmountChange(changeValue);
    }
}

int32_t TalloSoftCurrency::GetCurrencyAmount() const {
    auto* soft = Soft();
    return soft ? soft->GetCurrencyAmount() : 0;
}

bool TalloSoftCurrency::CanIBuyThis(const std::string& id, int32_t defaultPrice) const {
    auto* soft = Soft();
    return soft && soft->CanIBuyThis(id, defaultPrice);
}

int32_t TalloSoftCurrency::GetPrice(const std::string& id, int32_t defaultPrice) const {
    auto* soft = Soft();
    return soft ? soft->GetPrice(id, defaultPrice) : defaultPrice;
}

void TalloSoftCurrency::GetMoreCurrency() {
    if (auto* soft = Soft()) {
        soft->GetMoreCurrency();
    }
}

} // namespace Gameplay
