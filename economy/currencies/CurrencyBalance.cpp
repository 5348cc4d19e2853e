#include "economy/currencies/CurrencyBalance.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "economy/currencies/CurrencyBalances.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <limits>

namespace Gameplay {

CurrencyBalance::CurrencyBalance(std::string prefsKey, std::string currencyId)
    : prefsKey_(std::move(prefsKey)), currencyId_(std::move(currencyId)) {}

void CurrencyBalance::Load() {
    value_ = std::max(Engine::PlayerPrefs::GetInt(prefsKey_, 0), 0);
}

int32_t CurrencyBalance::SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

bool CurrencyBalance::Change(int32_t change) {
    if (change < 0 && int64_t{-int64_t{change}} > value_) {
        Engine::Log::Warning("A payment of " + std::to_string(-int64_t{change}) + " " + currencyId_ +
                             " is refused: the balance is " + std::to_string(value_));
        return false;
    }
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

void CurrencyBalance::Store() {
    Engine::PlayerPrefs::SetInt(prefsKey_, value_);
}

} // namespace Gameplay
