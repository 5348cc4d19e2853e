#include "economy/currencies/CurrencyItemUI.h"

#include "economy/currencies/CurrencyAsset.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Gameplay {

void CurrencyItemUI::Start() {
    if (!currencyAsset) {
        return;
    }
    std::function<void()> onAdd;
    if (currencyAsset->CanGetMoreCurrency()) {
        onAdd = [asset = currencyAsset] { asset->GetMoreCurrency(); };
    }
    Init(currencyAsset.get(), std::move(onAdd));
}

void CurrencyItemUI::Init(ICurrency* shown, std::function<void()> onAdd) {
    currency_ = shown;
    previousAmount = -1;
    Refresh();
    Engine::Button* button = addButton.Get();
    if (!button) {
        return;
    }
    button->onClick.RemoveAllListeners();
    if (onAdd) {
        button->GetGameObject().SetActive(true);
        button->onClick.AddListener([this, onAdd = std::move(onAdd)] {
            if (currency_ && currency_->CanGetMoreCurrency()) {
                onAdd();
            }
        });
    } else if (allowHidingAddButton) {
        button->GetGameObject().SetActive(false);
    }
}

void CurrencyItemUI::Update() {
    Refresh();
}

void CurrencyItemUI::Refresh() {
    if (!currency_) {
        return;
    }
    const int32_t amount = currency_->GetCurrencyAmount();
    if (amount == previousAmount) {
        return;
    }
    previousAmount = amount;
    if (Engine::Text* text = amountText.Get()) {
        text->text = std::to_string(amount);
    }
}

} // namespace Gameplay
