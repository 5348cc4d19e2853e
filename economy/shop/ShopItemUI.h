#pragma once

#include "economy/shop/ShopManager.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Gameplay {

// A tile of the generic shop: an item entry's picture, name (the translation of its product id),
// its currency's picture and its price; the lockedGOs show while the currency can't pay, the
// unlockedGOs while it can. Its buy button buys the entry and hands the result to the caller.
class ShopItemUI : public Engine::Component {
public:
    using BuyCallback = std::function<void(bool bought)>;

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::Text> priceText;
    std::vector<Engine::Ref<Engine::GameObject>> lockedGOs;
    std::vector<Engine::Ref<Engine::GameObject>> unlockedGOs;

    virtual void SetUp(const ShopManager::ShopItem& shopItem, BuyCallback onBuy);

protected:
    // A press of the buy button.
    virtual void OnBuyPressed();
    // The entry's configured price in its currency (its default price without settings).
    static int32_t PriceOf(const ShopManager::ShopItem& shopItem);
    // The entry shown, or null before SetUp.
    const ShopManager::ShopItem* Shown() const { return shown_ ? &shownItem_ : nullptr; }
    const BuyCallback& Callback() const { return onBuy_; }

private:
    ShopManager::ShopItem shownItem_;
    bool shown_ = false;
    BuyCallback onBuy_;
};

} // namespace Gameplay
