/*
 * The tile switches between a free pickup and an ordinary sale, depending on whether the stock
 * holds a unit. Update redraws the timer and price label from the stock, and a press asks the
 * stock again instead of trusting what the label last showed. The price and countdown text are
 * fetched once in SetUp and reused by each redraw.
 */
#include "economy/shop/PeriodicFreeChestItemUI.h"

#include "economy/currencies/CurrencyAdOffers.h"
#include "economy/stock/AutoRefreshingStock.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "gameplay/items/ItemDefinition.h"
#include "services/translations/TranslationsManager.h"

namespace Gameplay {

void PeriodicFreeChestItemUI::SetUp(const ShopManager::ShopItem& shopItem, BuyCallback onBuy) {
    ShopItemUI::SetUp(shopItem, std::move(onBuy));
    price = PriceOf(shopItem);
    freeInTextTranslation = Common::Managers::TranslationsManager::Translate("chest.free.in", "Free in: {0}");
    if (!AutoRefreshingStock::HasItem(StockKey)) {
        Engine::Log::Error(std::string("The free chest tile needs the stock ") + StockKey);
    }
    // Drawn at once, because the base SetUp has just written the plain price even if a unit is
    // free.
    Update();
}

bool PeriodicFreeChestItemUI::UnitAvailable() {
    // An absent stock has no unit to give (and is not reported again every frame).
    return AutoRefreshingStock::HasItem(StockKey) && AutoRefreshingStock::GetStockCount(StockKey) > 0;
}

void PeriodicFreeChestItemUI::Update() {
    if (!Shown()) {
        return;
    }
    const bool available = UnitAvailable();
    if (Engine::Text* text = timerText.Get()) {
        std::string shown;
        // The countdown shows only when the stock exists and is empty; otherwise the timer text is
        // cleared.
        if (!available && AutoRefreshingStock::HasItem(StockKey)) {
            shown = freeInTextTranslation;
            const std::string clock = CurrencyAdOffers::Clock(AutoRefreshingStock::GetNextItemCooldown(StockKey));
            if (const auto at = shown.find("{0}"); at != std::string::npos) {
                shown.replace(at, 3, clock);
            }
        }
        text->text = shown;
    }
    isOpenTextActive = available;
    if (Engine::Text* text = priceText.Get()) {
        text->text = available ? Common::Managers::TranslationsManager::Translate("chest.free.open", "Open")
                               : std::to_string(price);
    }
}

void PeriodicFreeChestItemUI::OnBuyPressed() {
    const ShopManager::ShopItem* shown = Shown();
    if (!shown) {
        return;
    }
    // Without a unit the base handler sells the entry and reports the result itself, so this
    // method must return here.
    if (!UnitAvailable()) {
        ShopItemUI::OnBuyPressed();
        return;
    }
    if (shown->item) {
        shown->item->OnPickup(1, 0);
    }
    // The unit is used up before the callback and the redraw, so both see the new count.
    AutoRefreshingStock::DecrementStockCount(StockKey);
    if (Callback()) {
        Callback()(true);
    }
    Update();
}

} // namespace Gameplay
