#pragma once

namespace Common::Managers {

// The mode under which the frame-rate reporter of the statistics service counts frames; the
// screens set it.
enum class GameMode { Interface = 0, Gameplay = 1 };

// "Interface" or "Gameplay".
const char* GameModeName(GameMode mode);

} // namespace Common::Managers
