/*
 * Holds the selected arena and forwards its tables. While no arena is selected the accessors
 * return an empty table, so callers can loop without a null check.
 */
#include "gameplay/content/GameConfig.h"

#include "core/events/EventContext.h"
#include "core/events/payloads/MatchEvents.h"
#include "gameplay/content/ArenaConfig.h"

namespace Gameplay::Game {

const std::vector<CrystalTypeChance>& GameConfig::CrystalTypeChances() const {
    // Static because the returned reference must outlive the call.
    static const std::vector<CrystalTypeChance> none;
    return _SelectedArena ? _SelectedArena->CrystalTypeChances() : none;
}

const std::vector<GemTypeChance>& GameConfig::GemTypeChances() const {
    static const std::vector<GemTypeChance> none;
    return _SelectedArena ? _SelectedArena->GemTypeChances() : none;
}

void GameConfig::OnArenaSelected(const UEM::EventContext& context) {
    // An event of another type leaves the selection as it was.
    if (auto selected = context.Translate<Events::ArenaSelectedEvent>()) {
        _SelectedArena = selected->ArenaConfig;
    }
}

} // namespace Gameplay::Game
