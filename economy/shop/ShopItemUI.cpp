/*
 * Fills a tile from a shop entry and sends its button to a purchase. SetUp keeps its own copy of
 * the entry, which later presses buy from, so the caller's entry need not outlive the call.
 * Derived tiles change what a press does by overriding OnBuyPressed, which the button's listener
 * calls.
 */
#include "economy/shop/ShopItemUI.h"

#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "economy/currencies/CurrencyModule.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/items/ItemDefinition.h"
#include "services/translations/TranslationsManager.h"

namespace Gameplay {

void ShopItemUI::SetUp(const ShopManager::ShopItem& shopItem, BuyCallback onBuy) {
    shownItem_ = shopItem;
    shown_ = true;
    onBuy_ = std::move(onBuy);
    if (Engine::Image* picture = image.Get(); picture && shopItem.item) {
        picture->sprite = shopItem.item->itemSprite;
    }
    if (Engine::Text* text = nameText.Get()) {
        // The product id is also the fallback, so an untranslated entry shows its id.
        text->text = Common::Managers::TranslationsManager::Translate(shopItem.productId, shopItem.productId);
    }
    const auto* shop = Common::Managers::Manager::Get<ShopManager>();
    const ShopManager::CurrencyItem* currency = shop ? shop->GetCurrencyItem(shopItem.currencyId) : nullptr;
    if (Engine::Image* picture = currencyImage.Get(); picture && currency) {
        picture->sprite = currency->sprite;
    }
    if (Engine::Text* text = priceText.Get()) {
        text->text = std::to_string(PriceOf(shopItem));
    }
    // Read once here and applied to both lists; this class does not follow later balance changes,
    // so a new SetUp is needed to refresh them.
    const bool unlocked = shopItem.Unlocked();
    for (const auto& object : lockedGOs) {
        if (Engine::GameObject* go = object.Get()) {
            go->SetActive(!unlocked);
        }
    }
    for (const auto& object : unlockedGOs) {
        if (Engine::GameObject* go = object.Get()) {
            go->SetActive(unlocked);
        }
    }
    if (Engine::Button* button = buyButton.Get()) {
        // SetUp may run again on the same tile. Without the clearing, one press would then buy
        // twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnBuyPressed(); });
    }
}

void ShopItemUI::OnBuyPressed() {
    if (!shown_) {
        return;
    }
    // The callback also hears of a failed purchase, with false.
    const bool bought = shownItem_.Buy();
    if (onBuy_) {
        onBuy_(bought);
    }
}

// Settings are looked up by currency and product id together, with the entry's default handed over
// as well. Without the model or its currency module, the default is the price.
int32_t ShopItemUI::PriceOf(const ShopManager::ShopItem& shopItem) {
    auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* settings = model ? model->FindModule<Common::Managers::CurrencyModule>() : nullptr;
    return settings ? settings->GetPriceFor(shopItem.currencyId, shopItem.productId, shopItem.defaultPrice)
                    : shopItem.defaultPrice;
}

} // namespace Gameplay
