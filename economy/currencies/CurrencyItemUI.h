#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Gameplay {

class CurrencyAsset;
class ICurrency;

// A currency's balance with its picture and a plus button that offers ways to get more (the
// header's currencies). A registered ShopManager with an entry for the currency gives the picture
// and the name (the translation of the entry's id). It reads the balance once when shown and then follows the currency's
// change notification; the amount is rewritten only when the balance changed.
class CurrencyItemUI : public Engine::Component {
public:
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Button> addButton;
    Engine::Ref<Engine::Image> image;
    // Optional: shows currencyName.
    Engine::Ref<Engine::Text> nameText;
    // The shop entry's name of the currency shown, empty without one.
    std::string currencyName;
    // Scene data: the currency shown.
    std::shared_ptr<CurrencyAsset> currencyAsset;
    // Without an add action the plus button is hidden.
    bool allowHidingAddButton = true;

    // Shows the currency; the plus button runs onAdd (when the currency can give more), or is
    // hidden without one.
    void Init(ICurrency* shown, std::function<void()> onAdd);
    ICurrency* currency() const { return currency_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(int32_t amount);
    void Follow(ICurrency* shown);
    void ShowShopEntry();

    ICurrency* currency_ = nullptr;
    int32_t previousAmount = -1;
};

} // namespace Gameplay
