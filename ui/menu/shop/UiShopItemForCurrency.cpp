/*
 * Fills a tile sold for game currency. The base set-up wires the buy button, then come the name,
 * the chest styling, the price and the button's colour, and the 2D variant adds the reward's
 * picture last. Empty references are skipped, and missing data leaves what the template holds.
 */
#include "ui/menu/shop/UiShopItemForCurrency.h"

#include "economy/rewards/RewardData.h"
#include "economy/shop/AdditionalShopItemData.h"
#include "economy/shop/BuyableCurrencyProduct.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/colors/ColorController.h"

namespace MainMenu {

void UiShopItemForCurrency::SetUp(Shop::BuyableProduct& buyableProduct,
                                  Shop::AdditionalShopItemData* additionalShopItemData) {
    UiShopItem::SetUp(buyableProduct, additionalShopItemData);
    const auto& reward = buyableProduct.RewardData();
    if (Engine::Text* name = productName.Get(); name && reward) {
        name->text = reward->GetName();
    }
    // Extras that are null or not of the chest kind fail the cast, so the decorations and colours
    // stay as the template set them.
    if (const auto* chest = dynamic_cast<Shop::AdditionalShopChestItemData*>(additionalShopItemData)) {
        for (const auto& decoration : decorationImages) {
            if (Engine::Image* picture = decoration.Get(); picture && chest->DecorationSprite()) {
                picture->sprite = chest->DecorationSprite();
            }
        }
        for (const auto& controller : colorControllers) {
            if (GameUI::ColorController* found = controller.Get(); found && chest->ColorRepeater()) {
                // The repeater is swapped before UpdateColor, so that the update works from the
                // new one.
                found->repeater = chest->ColorRepeater();
                found->UpdateColor();
            }
        }
    }
    if (Engine::Text* price = priceText.Get()) {
        price->text = buyableProduct.GetPriceText();
    }
    // The currency's picture comes from the currency product type; for other products the price
    // text alone is set.
    if (auto* priced = dynamic_cast<Shop::BuyableCurrencyProduct*>(&buyableProduct)) {
        if (Engine::Image* picture = priceImage.Get()) {
            picture->sprite = priced->GetCurrencySprite();
        }
    }
    if (GameUI::ColorController* button = buttonColorController.Get()) {
        // CanBuy is read during set-up, so the colour shows the state at that moment.
        button->repeater = buyableProduct.CanBuy() ? activeColor : disabledColor;
        button->UpdateColor();
    }
}

void UiShop2dItemForCurrency::SetUp(Shop::BuyableProduct& buyableProduct,
                                    Shop::AdditionalShopItemData* additionalShopItemData) {
    UiShopItemForCurrency::SetUp(buyableProduct, additionalShopItemData);
    if (Engine::Image* picture = rewardImage.Get(); picture && buyableProduct.RewardData()) {
        picture->sprite = buyableProduct.RewardData()->GetSprite();
    }
}

} // namespace MainMenu
