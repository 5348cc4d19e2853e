#pragma once

#include "economy/shop/ShopItemUI.h"

#include <cstdint>
#include <string>

namespace Gameplay {

// A shop tile whose item is free once per unit of the stock "free.chest" (which must exist): with
// a unit there its price reads "Open" and its button picks the item up once and uses the unit up;
// without one it counts down to the next unit ("Free in: 01:02:05") and sells the entry at its
// price as a ShopItemUI does.
class PeriodicFreeChestItemUI : public ShopItemUI {
public:
    static constexpr const char* StockKey = "free.chest";

    Engine::Ref<Engine::Text> timerText;
    // The countdown's text, "{0}" standing for the time left.
    std::string freeInTextTranslation;
    // The price label reads "Open".
    bool isOpenTextActive = false;
    // The entry's price in its currency.
    int32_t price = 0;

    void SetUp(const ShopManager::ShopItem& shopItem, BuyCallback onBuy) override;

protected:
    void Update() override;
    void OnBuyPressed() override;

private:
    static bool UnitAvailable();
};

} // namespace Gameplay
