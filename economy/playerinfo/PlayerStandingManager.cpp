/*
 * Restores the trophy count from the preference store at start; each standing received then
 * updates memory, the store and the listeners, in that order. The tier is not stored, so it is 1
 * until a standing arrives.
 */
#include "economy/playerinfo/PlayerStandingManager.h"

#include "core/events/UniversalEventsMagistral.h"
#include "engine/prefs/PreferenceStore.h"

#include <memory>

void PlayerStandingManager::Init() {
    standing = {.Trophies = Engine::PlayerPrefs::GetInt(TrophiesKey, 0), .GlobalTier = 1};
}

void PlayerStandingManager::SetStanding(const Events::PlayerStanding& received) {
    standing = received;
    Engine::PlayerPrefs::SetInt(TrophiesKey, standing.Trophies);
    Engine::PlayerPrefs::Save();
    using Bus = UEM::UniversalEventsMagistral;
    Bus::Instance().RaiseEvent<Events::StandingChangedEvent>(
        std::make_shared<Events::StandingChangedEvent>(standing), this, Bus::EventLifeTime::OneTime);
}
