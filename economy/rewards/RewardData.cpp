/*
 * Forwards claim, picture, template and name to the reward kind, letting this record's own picture
 * and translation come first. Each method copes with a missing kind.
 */
#include "economy/rewards/RewardData.h"

#include "services/translations/TranslationsManager.h"

namespace Rewards {

void RewardData::Claim() const {
    if (_RewardType) {
        _RewardType->Claim(_Amount);
    }
}

std::shared_ptr<Engine::Sprite> RewardData::GetSprite() const {
    if (customSprite) {
        return customSprite;
    }
    return _RewardType ? _RewardType->GetSprite() : nullptr;
}

std::shared_ptr<Engine::Prefab> RewardData::GetCustomTemplate() const {
    return _RewardType ? _RewardType->GetCustomTemplate() : nullptr;
}

std::string RewardData::GetName() const {
    const std::string fallback = _RewardType ? _RewardType->GetName() : std::string();
    // The qualified call fetches the record's asset name; a plain GetName() here would call this
    // method again without end.
    return Common::Managers::TranslationsManager::Translate("reward." + Engine::EngineObject::GetName(),
                                                            fallback);
}

} // namespace Rewards
