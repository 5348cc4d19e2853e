/*
 * Looks an arena's name up by its position in the data-asset category, so reordering that category
 * changes which name an index gives.
 */
#include "services/rankings/ArenaNames.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/Manager.h"
#include "gameplay/content/ArenaConfig.h"

namespace Rankings {

std::string ArenaNameAt(int32_t arenaIndex) {
    const auto* registry = Common::Managers::Manager::Get<DataAssetsManager>();
    const auto arenas = registry ? registry->GetAssetsFromCategory<ArenaConfig>(ArenaConfig::CategoryName)
                                 : std::nullopt;
    // The slot is read last, after the range tests: with three arenas, 0 to 2 pass and 3 gives an
    // empty name.
    if (!arenas || arenaIndex < 0 || static_cast<size_t>(arenaIndex) >= arenas->size() ||
        !(*arenas)[arenaIndex]) {
        return {};
    }
    return (*arenas)[arenaIndex]->Name();
}

} // namespace Rankings
