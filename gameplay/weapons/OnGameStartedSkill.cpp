/*
 * Listens for StartGameEvent from Initialize on; the destructor stops it itself, while the
 * UnregisterTrigger override can still be reached.
 */
#include "gameplay/weapons/OnGameStartedSkill.h"

#include "core/events/payloads/MatchEvents.h"

namespace Weapons {

OnGameStartedSkill::~OnGameStartedSkill() {
    UnregisterTrigger();
}

void OnGameStartedSkill::Initialize(const std::shared_ptr<WeaponData>& weapon) {
    WeaponSkill::Initialize(weapon);
    ListenTo<Events::StartGameEvent>();
}

void OnGameStartedSkill::UnregisterTrigger() {
    StopListeningTo<Events::StartGameEvent>();
}

} // namespace Weapons
