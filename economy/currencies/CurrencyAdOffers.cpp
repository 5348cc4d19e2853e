/*
 * Offers soft and hard currency for watching an ad, each limited by its own refilling stock. An
 * offer hands the ad popup a set of callbacks, and the popup reports the outcome to
 * OnCoinsAdWatched or OnHardCurrencyAdWatched, where only a success grants currency or counts a
 * stock down. The coin popup also opens on an empty stock and then shows the remaining wait. The
 * hard currency popup does not look at its stock, so a caller that wants the limit kept asks
 * CanGetHardCurrencyForAd first.
 */
#include "economy/currencies/CurrencyAdOffers.h"

#include "ads/watchads/WatchXAdsPopUpState.h"
#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/StateMachineManager.h"
#include "economy/EconomyTexts.h"
#include "economy/currencies/AbstractSoftCurrencyManager.h"
#include "economy/currencies/CurrencyModule.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/rewards/LootModule.h"
#include "economy/stock/AutoRefreshingStock.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "services/stats/StatsManager.h"
#include "services/translations/TranslateText.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace Gameplay {

namespace {

using Common::Managers::Manager;

// The names the two stocks are kept under; counting, waiting and decrementing have to use the same
// one to reach the same stock.
constexpr const char* SoftStock = "softForAd";
constexpr const char* HardStock = "hardForAd";
constexpr int32_t NewStockUnits = 3;

// Null when either the model manager or the module is absent, so each caller picks its own
// fallback.
template <class T> const T* Module() {
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    return model ? model->FindModule<T>() : nullptr;
}

struct StockShape {
    float cooldown;
    int32_t max;
};

// Read anew on each call, so changed settings take effect at the next look at the stock. Without
// the module the cooldown is 0 and the maximum 5.
StockShape SoftShape() {
    const auto* settings = Module<Common::Managers::CurrencyModule>();
    return settings ? StockShape{static_cast<float>(settings->GetFreeSoftCooldown()),
                                 settings->GetFreeSoftMaxCount()}
                    : StockShape{0, 5};
}

StockShape HardShape() {
    const auto* loot = Module<Common::Managers::LootModule>();
    return loot ? StockShape{static_cast<float>(loot->GetFreeHcCooldown()), loot->GetFreeHcMaxCount()}
                : StockShape{8 * 3600, 3};
}

Common::Managers::StatsManager* Stats() {
    return Manager::Get<Common::Managers::StatsManager>();
}

// The search goes on behind the inserted value, so a value that contains the placeholder is not
// replaced again. The placeholder must not be empty, since an empty one matches at every position
// and the loop would not end.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace

std::string CurrencyAdOffers::Clock(double seconds) {
    // Rounded up, so that 00:00:00 appears only once no time is left, and negative times become 0.
    // For example 3661.2 becomes 3662 and is written as 01:01:02. Hours are not wrapped into days
    // and take more than two digits from 100 on.
    const long long whole = std::max(0LL, static_cast<long long>(std::ceil(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

MoreCurrencyInfo CurrencyAdOffers::CoinsInfo() {
    const StockShape shape = SoftShape();
    MoreCurrencyInfo info;
    const int32_t count =
        AutoRefreshingStock::GetStockCount(SoftStock, shape.cooldown, shape.max, NewStockUnits);
    if (count > 0) {
        info.hasAd = true;
        info.textDescription = WithValue(Translated("currency.soft.watch.ad", "Watch ad to get {0} coins"),
                                         std::to_string(CoinsPerAd));
    } else {
        // The translated text has a placeholder for each part of the clock, so the clock is cut up
        // again: hours at 0, minutes at 3, seconds at 6. These positions depend on hours of two
        // digits, that is on waits below 100 hours. A wait of 01:01:02 gives "You need wait
        // 01:01:02" with the default text.
        const std::string wait = Clock(AutoRefreshingStock::GetNextItemCooldown(SoftStock));
        std::string text = Translated("currency.soft.no.ad", "You need wait {0:00}:{1:00}:{2:00}");
        text = Replace(std::move(text), "{0:00}", wait.substr(0, 2));
        text = Replace(std::move(text), "{1:00}", wait.substr(3, 2));
        info.textDescription = Replace(std::move(text), "{2:00}", wait.substr(6, 2));
    }
    return info;
}

void CurrencyAdOffers::Relabel(Engine::GameObject& button, const std::string& key,
                               const std::string& fallback) {
    if (auto* label = button.GetComponentInChildren<Common::Managers::TranslateText>(true)) {
        // Key and fallback are both set before the refresh, so the label is redrawn once with a
        // matching pair.
        label->translationKey = key;
        label->defaultText = fallback;
        label->ForceRefresh();
    }
}

// True means that the popup was opened, not that an ad is available: with an empty stock it shows
// the countdown and an OK button. False is returned only when there is no state machine to open
// it.
bool CurrencyAdOffers::OfferCoinsForAd() {
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    if (!machine) {
        return false;
    }
    // Hidden while the stock is empty, which leaves the other button as the way out; its label
    // changes from cancel to OK for that case.
    auto watchButton = [](Engine::GameObject& button, const MoreCurrencyInfo& info) {
        button.SetActive(info.hasAd);
        if (info.hasAd) {
            Relabel(button, "menu.watch", "Watch");
        }
    };
    auto cancelButton = [](Engine::GameObject& button, const MoreCurrencyInfo& info) {
        if (info.hasAd) {
            Relabel(button, "menu.cancel", "cancel");
        } else {
            Relabel(button, "soft.no.ads.cancel", "OK");
        }
    };
    const MoreCurrencyInfo info = CoinsInfo();
    auto parameter = std::make_shared<States::WatchXAdsPopUpStateStartParameter>();
    parameter->numberOfAdsNeeded = [] { return 1; };
    parameter->translationKey = "";
    parameter->reason = Common::Managers::AdReason::KOVEL_CURRENCY;
    parameter->description = info.textDescription;
    parameter->immediatelyAd = false;
    // The popup calls these after this function has returned, so the helpers are captured by copy.
    // They ask for the stock again instead of using the info from above, which may be out of date
    // by then.
    parameter->configWatchButton = [watchButton](Engine::GameObject& button) {
        watchButton(button, CoinsInfo());
    };
    parameter->configCancelButton = [cancelButton](Engine::GameObject& button) {
        cancelButton(button, CoinsInfo());
    };
    // While the popup shows, the countdown and the buttons follow the stock.
    parameter->updateAction = [watchButton, cancelButton](States::WatchXAdsPopUpStateConnector& view, bool,
                                                          States::WatchXAdsPopUpState_State) {
        const MoreCurrencyInfo now = CoinsInfo();
        // This runs repeatedly while the popup is open, so the label is redrawn only when its text
        // differs, which during a countdown is when the shown second changes.
        if (auto* label = view.popupDescription.Get(); label && label->defaultText != now.textDescription) {
            label->defaultText = now.textDescription;
            label->ForceRefresh();
        }
        // Once a unit has refilled, this brings the watch button back without reopening the popup.
        if (auto* button = view.unlockButton.Get()) {
            watchButton(*button->gameObject(), now);
        }
        if (auto* button = view.returnButton.Get()) {
            cancelButton(*button->gameObject(), now);
        }
    };
    parameter->adCallback = &CurrencyAdOffers::OnCoinsAdWatched;
    machine->PushState<States::WatchXAdsPopUpState>(parameter);
    return true;
}

void CurrencyAdOffers::OnCoinsAdWatched(bool success) {
    if (!success) {
        return;
    }
    // The unit is taken before the currency service is looked up, so a watched ad uses up stock
    // whether or not that service is present.
    AutoRefreshingStock::DecrementStockCount(SoftStock);
    auto* coins = Manager::Get<AbstractSoftCurrencyManager>();
    if (!coins) {
        return;
    }
    coins->OnCurrencyAmountChange(CoinsPerAd);
    if (auto* stats = Stats()) {
        // The balance is read after the grant and is reported together with the amount added.
        stats->CurrencyReceived("soft", coins->GetCurrencyAmount(), CoinsPerAd, "ad.watched");
    }
}

bool CurrencyAdOffers::CanGetHardCurrencyForAd() {
    const auto* loot = Module<Common::Managers::LootModule>();
    // Without the loot module there is no offer at all, so the fallback numbers in HardShape do
    // not open one.
    if (!loot || !loot->IsFreeHcEnabled()) {
        return false;
    }
    const StockShape shape = HardShape();
    return AutoRefreshingStock::GetStockCount(HardStock, shape.cooldown, shape.max, NewStockUnits) > 0;
}

void CurrencyAdOffers::OfferHardCurrencyForAd(bool decrementStock) {
    auto* machine = Manager::Get<Common::Managers::StateMachineManager>();
    if (!machine) {
        return;
    }
    auto parameter = std::make_shared<States::WatchXAdsPopUpStateStartParameter>();
    parameter->description = "Watch an ad to get {0} coins";
    parameter->translationKey = "menu.get.coins";
    parameter->reason = Common::Managers::AdReason::KOVEL_CURRENCY;
    parameter->numberOfAdsNeeded = [] {
        const auto* settings = Module<Common::Managers::CurrencyModule>();
        return settings ? settings->GetHardCurrencyPerAd() : 0;
    };
    parameter->configWatchButton = [](Engine::GameObject& button) {
        Relabel(button, "menu.get.coins.confirm", "Get Coins");
    };
    // The caller's choice travels with the callback, as the stock is counted down only after the
    // ad has been watched.
    parameter->adCallback = [decrementStock](bool success) {
        OnHardCurrencyAdWatched(success, decrementStock);
    };
    machine->PushState<States::WatchXAdsPopUpState>(parameter);
}

void CurrencyAdOffers::OnHardCurrencyAdWatched(bool success, bool decrementStock) {
    if (!success) {
        return;
    }
    const auto* settings = Module<Common::Managers::CurrencyModule>();
    const int32_t amount = settings ? settings->GetHardCurrencyPerAd() : 0;
    auto* hard = Manager::Get<HardCurrencyManager>();
    // A negative setting would take currency away from the player, so it is logged and nothing is
    // granted. An amount of 0, also the value without a settings module, is skipped silently.
    if (amount < 0) {
        Engine::Log::Warning("The hard currency per ad (" + std::to_string(amount) +
                             ") is refused: a grant is never negative");
    } else if (amount != 0 && hard) {
        hard->OnCurrencyAmountChange(amount);
    }
    // Independent of the amount: even when nothing was granted, the watched ad takes its unit if
    // the caller asked for that.
    if (decrementStock) {
        AutoRefreshingStock::DecrementStockCount(HardStock);
    }
}

} // namespace Gameplay
