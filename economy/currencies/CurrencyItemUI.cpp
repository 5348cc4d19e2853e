/*
 * Shows a currency's amount and keeps it current through a listener. Start passes the scene's
 * asset to Init, which can also be called directly with another currency. Follow is the one place
 * that switches currency_, so that the listener moves along with it, and OnDestroy uses it with
 * null to unsubscribe.
 */
#include "economy/currencies/CurrencyItemUI.h"

#include "economy/currencies/CurrencyAsset.h"
#include "economy/shop/ShopManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslationsManager.h"

namespace Gameplay {

void CurrencyItemUI::Start() {
    if (!currencyAsset) {
        return;
    }
    std::function<void()> onAdd;
    if (currencyAsset->CanGetMoreCurrency()) {
        // The action holds its own shared pointer, which keeps the asset alive as long as the
        // button can call it.
        onAdd = [asset = currencyAsset] { asset->GetMoreCurrency(); };
    }
    Init(currencyAsset.get(), std::move(onAdd));
}

void CurrencyItemUI::Init(ICurrency* shown, std::function<void()> onAdd) {
    // Must come before ShowShopEntry, which looks up the entry by currency_.
    Follow(shown);
    ShowShopEntry();
    Engine::Button* button = addButton.Get();
    if (!button) {
        return;
    }
    // Init may run more than once; without this, one click would run the earlier actions too.
    button->onClick.RemoveAllListeners();
    if (onAdd) {
        button->GetGameObject().SetActive(true);
        button->onClick.AddListener([this, onAdd = std::move(onAdd)] {
            // Asked again at the click, since the answer may have changed after Init.
            if (currency_ && currency_->CanGetMoreCurrency()) {
                onAdd();
            }
        });
    } else if (allowHidingAddButton) {
        button->GetGameObject().SetActive(false);
    }
}

void CurrencyItemUI::ShowShopEntry() {
    const auto* shop = Common::Managers::Manager::Get<ShopManager>();
    const ShopManager::CurrencyItem* entry = shop ? shop->GetCurrencyItem(currency_) : nullptr;
    if (!entry) {
        return;
    }
    Engine::Image* picture = image.Get();
    if (picture && entry->sprite) {
        picture->sprite = entry->sprite;
    }
    currencyName = Common::Managers::TranslationsManager::Translate(entry->id, entry->id);
    if (Engine::Text* text = nameText.Get()) {
        text->text = currencyName;
    }
}

void CurrencyItemUI::OnDestroy() {
    Follow(nullptr);
}

void CurrencyItemUI::Follow(ICurrency* shown) {
    const auto listener = ICurrency::BalanceListener::Bind(this, &CurrencyItemUI::Show);
    if (currency_) {
        currency_->RemoveCurrencyAmountChangeListener(listener);
    }
    currency_ = shown;
    // Forces the next Show to write its text even when the new currency has the same amount as the
    // old one, such as 50 after 50.
    previousAmount = -1;
    if (currency_) {
        currency_->AddCurrencyAmountChangeListener(listener);
        Show(currency_->GetCurrencyAmount());
    }
}

void CurrencyItemUI::Show(int32_t amount) {
    if (amount == previousAmount) {
        return;
    }
    previousAmount = amount;
    if (Engine::Text* text = amountText.Get()) {
        text->text = std::to_string(amount);
    }
}

} // namespace Gameplay
