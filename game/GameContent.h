#pragma once

namespace Game {

// Registers the game's scenes and view templates with the engine. Safe to call more than once.
void RegisterGameContent();

} // namespace Game
