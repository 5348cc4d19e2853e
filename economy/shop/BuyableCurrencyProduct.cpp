/*
 * A purchase runs in two steps: TryBuy checks the product and opens a popup, and the popup's
 * confirm button calls Confirm, which pays, grants and reports. Both steps start with Fault,
 * because the later code uses the currency and the reward without testing them again. Nothing is
 * paid or granted until Confirm runs.
 */
#include "economy/shop/BuyableCurrencyProduct.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/EconomyToast.h"
#include "economy/currencies/CurrencyAsset.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/rewards/RewardData.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslationsManager.h"
#include "ui/popups/DefaultUniversalPopup.h"
#include "ui/popups/UniversalPopupState.h"

namespace Shop {

namespace {

using Bus = UEM::UniversalEventsMagistral;

} // namespace

// The order matters: the currency is known to exist before its GetPrice is called.
std::optional<std::string> BuyableCurrencyProduct::Fault() const {
    if (!rewardData || !rewardData->RewardType()) {
        return std::string("its reward is of no kind the game knows");
    }
    const auto& currency = currencyWithAmount.currency;
    if (!currency) {
        return std::string("it names no currency to pay with");
    }
    // Both the default price and the one the currency gives for this item id must be at least 0. A
    // default of 100 with a configured -5 is refused, while a price of 0 passes.
    if (currencyWithAmount.amount < 0 || currency->GetPrice(ItemId(), currencyWithAmount.amount) < 0) {
        return std::string("its price is below 0");
    }
    return std::nullopt;
}

void BuyableCurrencyProduct::Refuse(const std::string& fault) const {
    Engine::Log::Warning("The product \"" + ItemId() + "\" cannot be bought: " + fault);
    Gameplay::ShowEconomyToast("shop.product.unavailable", "This product cannot be bought");
}

// Fault comes first, so the currency is not null when it is asked.
bool BuyableCurrencyProduct::CanBuy() const {
    return !Fault() && currencyWithAmount.currency->CanIBuyThis(ItemId(), currencyWithAmount.amount);
}

std::string BuyableCurrencyProduct::GetPriceText() const {
    return std::to_string(currencyWithAmount.amount);
}

std::shared_ptr<Engine::Sprite> BuyableCurrencyProduct::GetCurrencySprite() const {
    return currencyWithAmount.currency ? currencyWithAmount.currency->CurrencySprite() : nullptr;
}

std::string BuyableCurrencyProduct::ConfirmationText() const {
    std::string text =
        Common::Managers::TranslationsManager::Translate("purchase.confirm", "Do you want to buy {0}?");
    const std::string name = rewardData ? rewardData->GetName() : ItemId();
    // Only the first "{0}" is replaced, and a translation without one is shown as it is. The name
    // is put in once and not searched again, so a "{0}" inside it stays.
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, name);
    }
    return text;
}

bool BuyableCurrencyProduct::TryBuy() {
    if (auto fault = Fault()) {
        Refuse(*fault);
        return false;
    }
    // With faults ruled out above, a false answer here means the currency declined the price, so
    // more of it is offered.
    if (!CanBuy()) {
        currencyWithAmount.currency->GetMoreCurrency();
        return false;
    }
    auto* machine = Common::Managers::Manager::Get<Common::Managers::StateMachineManager>();
    if (!machine) {
        return false;
    }
    auto parameter = std::make_shared<States::UniversalPopupStateStartParameter>();
    parameter->templateToSpawn = "GenericPopup";
    // The popup's callbacks hold this pointer, which keeps the product alive while the popup can
    // still call it. It works only for a product owned by a shared_ptr; otherwise shared_from_this
    // throws.
    auto self = std::static_pointer_cast<BuyableCurrencyProduct>(shared_from_this());
    parameter->configPopup = [self](States::DefaultUniversalPopup& popup) {
        if (Engine::Button* back = popup.returnButton.Get()) {
            // Earlier listeners are cleared here and on the confirm button, so a press runs just
            // the handler of this purchase.
            back->onClick.RemoveAllListeners();
            back->onClick.AddListener([] { States::UniversalPopupState::Close(); });
        }
        if (Engine::GameObject* title = popup.GetObject("TitleText")) {
            if (auto* label = title->GetComponent<Engine::Text>()) {
                label->text = self->ConfirmationText();
            }
        }
        if (Engine::Button* confirm = popup.GetActionButton("ConfirmButton")) {
            confirm->onClick.RemoveAllListeners();
            confirm->onClick.AddListener([self] { self->Confirm(); });
        }
    };
    machine->PushState<States::UniversalPopupState>(parameter);
    return true;
}

void BuyableCurrencyProduct::Confirm() {
    States::UniversalPopupState::Close();
    // Checked again because the configured price may have changed while the popup was open.
    if (auto fault = Fault()) {
        Refuse(*fault);
        return;
    }
    const auto& currency = currencyWithAmount.currency;
    // Taken before the payment, since the report gives the old balances and the change. If hard
    // goes from 50 to 30, the event carries Gold 50 and GoldDelta -20. Currency granted by the
    // reward counts in the change too.
    const auto before = Gameplay::CurrencyBalances::Current();
    {
        // The payment and what it bought reach the disk together.
        Engine::PreferenceSaveGroup save;
        // Paying comes before granting, so a failed payment gives no reward. The save group is
        // ended by hand here so that the offer of more currency runs outside it.
        if (!currency->TryToBuySomething(ItemId(), currencyWithAmount.amount)) {
            save.End();
            currency->GetMoreCurrency();
            return;
        }
        rewardData->Claim();
    }
    const auto after = Gameplay::CurrencyBalances::Current();
    // Reached only after a payment that succeeded, and raised once the save group's scope has
    // closed.
    Bus::Instance().RaiseEvent<Events::PackageBoughtEvent>(
        std::make_shared<Events::PackageBoughtEvent>(
            Events::PackageBoughtFields{.PackageName = ItemId()},
            Events::CurrencyFigures{.Silver = before.soft,
                                    .SilverDelta = after.soft - before.soft,
                                    .Gold = before.hard,
                                    .GoldDelta = after.hard - before.hard}),
        this, Bus::EventLifeTime::OneTime);
}

} // namespace Shop
