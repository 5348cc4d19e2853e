#pragma once

namespace Game {

// Registers the game's scenes (the boot and main scenes and the arenas) and view templates with
// the engine, names its physics layers and installs its screen services (GameScreenServices).
// Safe to call more than once.
void RegisterGameContent();

} // namespace Game
