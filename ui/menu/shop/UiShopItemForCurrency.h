#pragma once

#include "ui/menu/shop/UiShopItem.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine
namespace GameUI {
class ColorController;
class ColorRepeater;
} // namespace GameUI

namespace MainMenu {

// A tile priced in game currency: the reward's name, the price with the currency's picture, and
// a buy button in the active colour while the player can afford it (it stays pressable: the
// product decides what a press does); chest extras give the decorations and colours.
class UiShopItemForCurrency : public UiShopItem {
public:
    Engine::Ref<Engine::Text> productName;
    Engine::Ref<Engine::Image> priceImage;
    Engine::Ref<Engine::Text> priceText;
    std::vector<Engine::Ref<Engine::Image>> decorationImages;
    std::vector<Engine::Ref<GameUI::ColorController>> colorControllers;
    Engine::Ref<GameUI::ColorController> buttonColorController;
    std::shared_ptr<GameUI::ColorRepeater> activeColor;
    std::shared_ptr<GameUI::ColorRepeater> disabledColor;

    void SetUp(Shop::BuyableProduct& buyableProduct,
               Shop::AdditionalShopItemData* additionalShopItemData) override;
};

// The same with the reward's picture.
class UiShop2dItemForCurrency : public UiShopItemForCurrency {
public:
    Engine::Ref<Engine::Image> rewardImage;

    void SetUp(Shop::BuyableProduct& buyableProduct,
               Shop::AdditionalShopItemData* additionalShopItemData) override;
};

} // namespace MainMenu
