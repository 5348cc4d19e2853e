#pragma once

#include "ui/menu/shop/UiShopItem.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace MainMenu {

// A currency pack's tile: the reward's picture and "+amount", the price (with the picture of the
// currency it is paid in), the currency's picture and the pack's bonus label when it has one.
class UiCurrencyShopItem : public UiShopItem {
public:
    Engine::Ref<Engine::Image> rewardImage;
    Engine::Ref<Engine::Text> rewardAmount;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> bonusText;
    Engine::Ref<Engine::Image> currencyImage;
    // The currency the price is paid in (the packs are priced in the other game currency).
    Engine::Ref<Engine::Image> priceImage;

    void SetUp(Shop::BuyableProduct& buyableProduct,
               Shop::AdditionalShopItemData* additionalShopItemData) override;

    // "{0}% Bonus!" with the bonus in place of "{0}".
    static std::string BonusText(int32_t bonus);
};

} // namespace MainMenu
