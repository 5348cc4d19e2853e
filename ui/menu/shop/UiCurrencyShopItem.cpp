/*
 * Fills a currency pack's tile from a product. The base set-up wires the buy button, then the
 * reward supplies the pictures and the amount, the product its price, and the extras the bonus. A
 * widget whose reference is empty is skipped, so a template can leave widgets out.
 */
#include "ui/menu/shop/UiCurrencyShopItem.h"

#include "economy/rewards/CurrencyRewardType.h"
#include "economy/rewards/RewardData.h"
#include "economy/shop/AdditionalShopItemData.h"
#include "economy/shop/BuyableCurrencyProduct.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslationsManager.h"
#include "utilities/extensions/NumberFormat.h"

namespace MainMenu {

std::string UiCurrencyShopItem::BonusText(int32_t bonus) {
    std::string text = Common::Managers::TranslationsManager::Translate("currency.bonus", "{0}% Bonus!");
    // Replaces the first "{0}" (3 characters) with the number, so 20 gives "20% Bonus!" from the
    // English text; a translation without the placeholder comes back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(bonus));
    }
    return text;
}

void UiCurrencyShopItem::SetUp(Shop::BuyableProduct& buyableProduct,
                               Shop::AdditionalShopItemData* additionalShopItemData) {
    UiShopItem::SetUp(buyableProduct, additionalShopItemData);
    const auto& reward = buyableProduct.RewardData();
    if (Engine::Image* picture = rewardImage.Get(); picture && reward) {
        picture->sprite = reward->GetSprite();
    }
    if (Engine::Text* amount = rewardAmount.Get(); amount && reward) {
        amount->text = "+" + Common::Utils::InvariantText(reward->Amount());
    }
    if (Engine::Text* price = priceText.Get()) {
        price->text = buyableProduct.GetPriceText();
    }
    // A product of another kind leaves the price picture as the template has it.
    if (auto* priced = dynamic_cast<Shop::BuyableCurrencyProduct*>(&buyableProduct)) {
        if (Engine::Image* picture = priceImage.Get()) {
            picture->sprite = priced->GetCurrencySprite();
        }
    }
    if (auto kind =
            reward ? std::dynamic_pointer_cast<Rewards::CurrencyRewardType>(reward->RewardType()) : nullptr) {
        if (Engine::Image* picture = currencyImage.Get()) {
            picture->sprite = kind->GetDefaultCurrencySprite();
        }
    }
    if (Engine::Text* bonus = bonusText.Get()) {
        const auto* extras = dynamic_cast<Shop::AdditionalShopCurrencyItemData*>(additionalShopItemData);
        const bool shown = extras && extras->BonusValue() > 0;
        // Set in both cases, so a label left active in the template is hidden when the extras are
        // null, of another kind, or hold a bonus of 0 or less.
        bonus->gameObject()->SetActive(shown);
        if (shown) {
            bonus->text = BonusText(extras->BonusValue());
        }
    }
}

} // namespace MainMenu
