#pragma once

#include "economy/rewards/RewardType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Gameplay {
class CurrencyAsset;
}

namespace Rewards {

// The reward kind that grants a currency ("Soft", "Hard"). The amount is rounded to the nearest
// whole number (a half to the even neighbour); a negative amount is refused with a warning and
// grants nothing. Match rewards of this kind are scaled by the weapon's soft-currency multiplier.
class CurrencyRewardType : public RewardType {
public:
    explicit CurrencyRewardType(std::string name = {}) : RewardType(std::move(name)) {}

    // Scene data: the currency granted and an optional picture of its own.
    std::shared_ptr<Gameplay::CurrencyAsset> currency;
    std::shared_ptr<Engine::Sprite> customSprite;

    // The custom picture, else the currency's.
    std::shared_ptr<Engine::Sprite> GetSprite() const override;
    // The currency's picture, whatever the custom one.
    std::shared_ptr<Engine::Sprite> GetDefaultCurrencySprite() const;
    void Claim(float amount) override;

    // The whole amount a claim of `amount` grants: rounded, halves to even, held in the int32
    // range; none (with a warning naming `what`) for a negative or undefined amount.
    static std::optional<int32_t> WholeAmount(float amount, const std::string& what);
};

} // namespace Rewards
