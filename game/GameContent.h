#pragma once

namespace Game {

// Registers the game's scenes and view templates with the engine and installs its screen
// services (GameScreenServices). Safe to call more than once.
void RegisterGameContent();

} // namespace Game
