/*
 * Binds a widget to the currency service registered under its type. Awake finds the service, sets
 * up picture and button, subscribes and shows the first balance; later changes arrive through
 * OnAmountChanged until OnDestroy unsubscribes.
 */
#include "economy/currencies/CurrencyDisplay.h"

#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "economy/currencies/ICurrency.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Gameplay {

void CurrencyDisplay::Awake() {
    auto* service = CurrencyManagerType ? Common::Managers::Manager::Get(*CurrencyManagerType) : nullptr;
    // The cast turns a null service into null, so a missing type, an unregistered service and a
    // service that is no currency all reach the exception below.
    currency_ = dynamic_cast<ICurrency*>(service);
    if (!currency_) {
        throw Common::Managers::ConfigurationException(
            "CurrencyDisplay: " +
            (CurrencyManagerType ? CurrencyManagerType->FullName() : std::string("no type")) +
            " is not a registered currency service");
    }
    if (Engine::Image* image = CurrencyImage.Get()) {
        image->sprite = currency_->CurrencySprite();
    }
    if (Engine::Button* button = BuyCurrencyButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            if (currency_) {
                currency_->GetMoreCurrency();
            }
        });
    }
    currency_->AddCurrencyAmountChangeListener(
        ICurrency::BalanceListener::Bind(this, &CurrencyDisplay::OnAmountChanged));
    OnAmountChanged(currency_->GetCurrencyAmount());
}

void CurrencyDisplay::OnDestroy() {
    // The registry is asked again because the service may have gone before the widget, and
    // currency_ would then be a dangling pointer.
    if (currency_ && CurrencyManagerType && Common::Managers::Manager::Get(*CurrencyManagerType)) {
        // Binds the same object and method as Awake did, so that it matches the listener added
        // there.
        currency_->RemoveCurrencyAmountChangeListener(
            ICurrency::BalanceListener::Bind(this, &CurrencyDisplay::OnAmountChanged));
    }
    currency_ = nullptr;
}

void CurrencyDisplay::OnAmountChanged(int32_t balance) {
    if (Engine::Text* text = AmountText.Get()) {
        text->text = std::to_string(balance);
    }
}

} // namespace Gameplay
