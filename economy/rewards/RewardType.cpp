/*
 * Announces a claim and supplies the default name; derived kinds call this Claim last, after their
 * own grant.
 */
#include "economy/rewards/RewardType.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "services/translations/TranslationsManager.h"

namespace Rewards {

void RewardType::Claim(float amount) {
    using Bus = UEM::UniversalEventsMagistral;
    // weak_from_this gives null instead of throwing when no shared_ptr owns the kind, and the
    // event then carries a null kind.
    Bus::Instance().RaiseEvent<Events::RewardClaimedEvent>(
        std::make_shared<const Events::RewardClaimedEvent>(
            std::const_pointer_cast<RewardType>(weak_from_this().lock()), amount),
        nullptr, Bus::EventLifeTime::Game);
}

std::string RewardType::GetName() const {
    return Common::Managers::TranslationsManager::Translate("reward." + AssetName(), AssetName());
}

} // namespace Rewards
