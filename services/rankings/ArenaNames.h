#pragma once

#include <cstdint>
#include <string>

namespace Rankings {

// The translated name of the arena at that index of the data-asset category "ArenaConfigs";
// empty when there is no such arena.
std::string ArenaNameAt(int32_t arenaIndex);

} // namespace Rankings
