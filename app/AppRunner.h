#pragma once

#include "app/AppOptions.h"
#include "engine/runtime/Runtime.h"

#include <atomic>
#include <optional>
#include <string>

namespace App {

// The runtime configuration a command line asks for.
Engine::RuntimeConfig MakeConfig(const AppOptions& options);

// What the game's content refuses in the options before anything starts, as a message: an arena
// index of --match that names no arena. None when the options can be played.
std::optional<std::string> Refusal(const AppOptions& options);

// Runs the game: registers its content, loads the scene of build index 0 and steps frames until the game
// quits, a stop condition of the options is met or `stop` turns true; the quit hooks then run. Answers the
// process exit status.
int Run(const AppOptions& options, const std::atomic<bool>& stop);

} // namespace App
