/*
 * Grants a currency by turning the float amount into a whole number and passing that to the
 * currency asset. Only a grant that reached the currency goes on to the base class, whose event
 * carries the original, unrounded amount.
 */
#include "economy/rewards/CurrencyRewardType.h"

#include "economy/currencies/CurrencyAsset.h"
#include "engine/log/Log.h"
#include "utilities/extensions/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Rewards {

std::shared_ptr<Engine::Sprite> CurrencyRewardType::GetSprite() const {
    return customSprite ? customSprite : GetDefaultCurrencySprite();
}

std::shared_ptr<Engine::Sprite> CurrencyRewardType::GetDefaultCurrencySprite() const {
    return currency ? currency->CurrencySprite() : nullptr;
}

std::optional<int32_t> CurrencyRewardType::WholeAmount(float amount, const std::string& what) {
    if (std::isnan(amount) || amount < 0) {
        Engine::Log::Warning("A grant of " + Common::Utils::InvariantText(amount) + " " + what +
                             " is refused: a grant is never negative");
        return std::nullopt;
    }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The int32 maximum is exact in
    // double but not in float, so capping in double keeps the cast in range, for infinity too.
    const double rounded = std::nearbyint(static_cast<double>(amount));
    return static_cast<int32_t>(std::min<double>(rounded, std::numeric_limits<int32_t>::max()));
}

void CurrencyRewardType::Claim(float amount) {
    const std::optional<int32_t> whole = WholeAmount(amount, AssetName());
    if (!whole) {
        return;
    }
    if (currency) {
        currency->OnCurrencyAmountChange(*whole);
    } else {
        Engine::Log::Error("The reward kind " + AssetName() + " names no currency; nothing is granted");
        return;
    }
    RewardType::Claim(amount);
}

} // namespace Rewards
