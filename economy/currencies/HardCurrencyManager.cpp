#include "economy/currencies/HardCurrencyManager.h"

#include "core/model/AbstractModelManager.h"
#include "economy/currencies/CurrencyAdOffers.h"
#include "economy/currencies/CurrencyModule.h"
#include "economy/currencies/DeveloperKeys.h"
#include "engine/log/Log.h"
#include "services/stats/StatsManager.h"

namespace Gameplay {

namespace {

const Common::Managers::CurrencyModule* Settings() {
    auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    return model ? model->FindModule<Common::Managers::CurrencyModule>() : nullptr;
}

void RefusePrice(const std::string& what, int32_t price) {
    Engine::Log::Warning("The hard price " + std::to_string(price) + " of " + what +
                         " is refused: a price is never negative");
}

} // namespace

void HardCurrencyManager::Init() {
    balance.Load();
}

void HardCurrencyManager::Update() {
    if (DeveloperKeys::Pressed(Engine::KeyCode::Alpha4)) {
        OnCurrencyAmountChange(10);
    }
}

void HardCurrencyManager::AddCurrencyAmountChangeListener(const BalanceListener& listener) {
    balance.AddListener(listener);
}

void HardCurrencyManager::RemoveCurrencyAmountChangeListener(const BalanceListener& listener) {
    balance.RemoveListener(listener);
}

void HardCurrencyManager::OnCurrencyAmountChange(int32_t changeValue) {
    balance.Change(changeValue);
}

bool HardCurrencyManager::TryToBuySomething(const std::string& key, int32_t defaultPrice) {
    const int32_t cost = GetPrice(key, defaultPrice);
    if (cost < 0) {
        RefusePrice(key, cost);
        return false;
    }
    if (balance.Value() < cost || !balance.Change(-cost)) {
        return false;
    }
    Report(key, cost);
    return true;
}

void HardCurrencyManager::Report(const std::string& itemId, int32_t price) const {
    if (auto* stats = Manager::Get<Common::Managers::StatsManager>()) {
        stats->ItemBoughtWithCurrency(itemId, 1, "hard", balance.Value(), -price);
    }
}

bool HardCurrencyManager::CanGetMoreCurrencyForAd() const {
    return CurrencyAdOffers::CanGetHardCurrencyForAd();
}

void HardCurrencyManager::GetMoreCurrencyForAd(bool decrementStock) {
    CurrencyAdOffers::OfferHardCurrencyForAd(decrementStock);
}

void HardCurrencyManager::TryToBuySomething(int32_t price, const std::function<void()>& onSuccess,
                                            const std::function<void()>& onError,
                                            const std::function<void()>&, const std::string& itemId) {
    if (price < 0) {
        RefusePrice(itemId.empty() ? std::string("a purchase") : itemId, price);
    } else if (CanIBuyThis(price) && balance.Change(-price)) {
        if (!itemId.empty()) {
            Report(itemId, price);
        }
        if (onSuccess) {
            onSuccess();
        }
        return;
    }
    if (onError) {
        onError();
    }
}

bool HardCurrencyManager::CanIBuyThis(const std::string& key, int32_t defaultPrice) const {
    return balance.Value() >= GetPrice(key, defaultPrice);
}

int32_t HardCurrencyManager::GetPrice(const std::string& key, int32_t defaultPrice) const {
    const auto* settings = Settings();
    return settings ? settings->GetPriceFor("hard", key, defaultPrice) : defaultPrice;
}

void HardCurrencyManager::GetMoreCurrency() {
    if (openShopTab) {
        openShopTab();
    }
}

} // namespace Gameplay
