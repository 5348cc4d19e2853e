/*
 * Holds one currency's balance in memory and mirrors it to the preference store. The value is 0
 * until Load has read the stored one. Pay goes through Change, which stores first, then calls the
 * listeners and raises the event last, so whoever reacts finds the new balance already written.
 */
#include "economy/currencies/CurrencyBalance.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/currencies/CurrencyModule.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/stats/StatsManager.h"

#include <algorithm>
#include <limits>

namespace Gameplay {

CurrencyBalance::CurrencyBalance(std::string prefsKey, std::string currencyId)
    : prefsKey_(std::move(prefsKey)), currencyId_(std::move(currencyId)) {}

void CurrencyBalance::Load() {
    value_ = std::max(Engine::PlayerPrefs::GetInt(prefsKey_, 0), 0);
}

int32_t CurrencyBalance::SaturatingAdd(int32_t a, int32_t b) {
    // Two int32 values cannot overflow a 64-bit sum, so clamping afterwards is exact: 2147483600 +
    // 100 gives 2147483647.
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

bool CurrencyBalance::Change(int32_t change) {
    // Negated in 64 bits because the lowest int32 has no positive counterpart. With a balance of
    // 30, a change of -30 leaves 0 and -31 is refused.
    if (change < 0 && int64_t{-int64_t{change}} > value_) {
        Engine::Log::Warning("A payment of " + std::to_string(-int64_t{change}) + " " + currencyId_ +
                             " is refused: the balance is " + std::to_string(value_));
        return false;
    }
    // Kept so that the event can report the difference made instead of the one asked for: a gain
    // of 100 at 2147483600 reports 47.
    const int32_t before = value_;
    value_ = SaturatingAdd(value_, change);
    Store();
    listeners_.Invoke(value_);
    const CurrencyBalances balances = CurrencyBalances::Current();
    using Bus = UEM::UniversalEventsMagistral;
    Bus::Instance().RaiseEvent<Events::CurrencyChangedEvent>(
        std::make_shared<const Events::CurrencyChangedEvent>(currencyId_, value_ - before, balances.soft,
                                                             balances.hard),
        nullptr, Bus::EventLifeTime::OneTime);
    return true;
}

void CurrencyBalance::Set(int32_t value) {
    value_ = std::max(value, 0);
    Store();
}

int32_t CurrencyBalance::ConfiguredPrice(const std::string& key, int32_t defaultPrice) const {
    auto* model = Common::Managers::Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* settings = model ? model->FindModule<Common::Managers::CurrencyModule>() : nullptr;
    return settings ? settings->GetPriceFor(currencyId_, key, defaultPrice) : defaultPrice;
}

CurrencyBalance::Payment CurrencyBalance::Pay(int32_t price, const std::string& what, const std::string& itemId) {
    if (price < 0) {
        Engine::Log::Warning("The " + currencyId_ + " price " + std::to_string(price) + " of " + what +
                             " is refused: a price is never negative");
        return Payment::Refused;
    }
    // Testing the balance here first keeps an ordinary shortage from logging Change's warning. A
    // price of 0 passes and still notifies.
    if (value_ < price || !Change(-price)) {
        return Payment::Short;
    }
    // The statistics get the balance left after the payment and the price as a negative amount.
    if (auto* stats = Common::Managers::Manager::Get<Common::Managers::StatsManager>(); stats && !itemId.empty()) {
        stats->ItemBoughtWithCurrency(itemId, 1, currencyId_, value_, -price);
    }
    return Payment::Paid;
}

void CurrencyBalance::Store() {
    Engine::PlayerPrefs::SetInt(prefsKey_, value_);
}

} // namespace Gameplay
