#include "economy/currencies/TalloSoftCurrencyManager.h"

#include "core/model/AbstractModelManager.h"
#include "economy/EconomyToast.h"
#include "economy/currencies/CurrencyAdOffers.h"
#include "economy/currencies/CurrencyModule.h"
#include "economy/currencies/DeveloperKeys.h"
#include "engine/log/Log.h"
#include "services/stats/StatsManager.h"

namespace Gameplay {

namespace {

const Common::Managers::CurrencyModule* SoftSettings() {
    auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    return model ? model->FindModule<Common::Managers::CurrencyModule>() : nullptr;
}

void RefuseSoftPrice(const std::string& what, int32_t price) {
    Engine::Log::Warning("The soft price " + std::to_string(price) + " of " + what +
                         " is refused: a price is never negative");
}

} // namespace

void TalloSoftCurrencyManager::Init() {
    balance.Load();
}

void TalloSoftCurrencyManager::Update() {
    if (DeveloperKeys::Pressed(Engine::KeyCode::Alpha3)) {
        OnCurrencyAmountChange(10);
    }
}

void TalloSoftCurrencyManager::AddCurrencyAmountChangeListener(const BalanceListener& listener) {
    balance.AddListener(listener);
}

void TalloSoftCurrencyManager::RemoveCurrencyAmountChangeListener(const BalanceListener& listener) {
    balance.RemoveListener(listener);
}

void TalloSoftCurrencyManager::OnCurrencyAmountChange(int32_t changeValue) {
    balance.Change(changeValue);
}

void TalloSoftCurrencyManager::TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                                 const std::function<void()>& onError,
                                                 const std::function<void()>&) {
    if (price < 0) {
        RefuseSoftPrice("a purchase", price);
        if (onError) {
            onError();
        }
        return;
    }
    if (CanIBuyThis(price)) {
        OnCurrencyAmountChange(-price);
        if (onSuccess) {
            onSuccess();
        }
    } else if (onError) {
        onError();
    } else {
        GetMoreCurrency();
    }
}

bool TalloSoftCurrencyManager::TryToBuySomething(const std::string& key, int32_t defaultPrice) {
    const int32_t cost = GetPrice(key, defaultPrice);
    if (cost < 0) {
        RefuseSoftPrice(key, cost);
        return false;
    }
    if (balance.Value() < cost || !balance.Change(-cost)) {
        return false;
    }
    if (auto* stats = Manager::Get<Common::Managers::StatsManager>()) {
        stats->ItemBoughtWithCurrency(key, 1, "soft", balance.Value(), -cost);
    }
    return true;
}

int32_t TalloSoftCurrencyManager::GetPrice(const std::string& key, int32_t defaultPrice) const {
    const auto* settings = SoftSettings();
    return settings ? settings->GetPriceFor("soft", key, defaultPrice) : defaultPrice;
}

void TalloSoftCurrencyManager::GetMoreCurrency() {
    if (openShopTab && openShopTab()) {
        return;
    }
    if (!CurrencyAdOffers::OfferCoinsForAd()) {
        ShowEconomyToast("currency.soft.not.enough", "Not enough coins");
    }
}

} // namespace Gameplay
