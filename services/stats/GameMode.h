#pragma once

namespace Common::Managers {

// The mode under which the frame-rate reporter counts frames.
enum class GameMode { Interface = 0, Gameplay = 1 };

// "Interface" or "Gameplay".
const char* GameModeName(GameMode mode);

} // namespace Common::Managers
