/*
 * Gets a crystal type's hit points by passing the type to the arena selected in the game config.
 */
#include "gameplay/crystals/CrystalConfig.h"

#include "engine/log/Log.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/GameConfig.h"

namespace Crystals {

float CrystalConfig::MaxHP() const {
    // A missing gameConfig counts as no selected arena, so both cases end in the logged error.
    const ArenaConfig* arena = gameConfig ? gameConfig->SelectedArena().get() : nullptr;
    if (!arena) {
        Engine::Log::Error("Crystal config " + GetName() +
                           ": no arena is selected, so its crystals have no hit points");
        return 0;
    }
    return arena->GetCrystalHP(_CrystalType.get());
}

} // namespace Crystals
