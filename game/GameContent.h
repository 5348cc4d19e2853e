#pragma once

#include <optional>

namespace Game {

// How a run starts: through the loading screen and the main menu (the default), or straight
// into a match against the bot in the arena of that index (--match); with the local ad networks'
// fill mode or not. With crosspromoIcons the main menu shows that many cross-promotion icons
// (--crosspromo-icons, CrosspromoPreview).
struct StartOptions {
    std::optional<int> matchArena;
    std::optional<int> crosspromoIcons;
    // The local ad networks fill every request with a test ad (--ad-fill, LocalAdFill).
    bool adFill = false;
};

// Registers the game's scenes (the boot and main scenes and the arenas) and view templates with
// the engine, names its physics layers and installs its screen services (GameScreenServices).
// Safe to call more than once.
void RegisterGameContent(const StartOptions& start = {});

} // namespace Game
