#pragma once

#include "engine/input/KeyCode.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

// A pointer press at a screen point (pixels, origin at the bottom-left corner) once `atSeconds`
// of real time have passed since start, released before the next frame or, with `holdSeconds`,
// that long after the press.
struct ScriptedClick {
    float x = 0;
    float y = 0;
    double atSeconds = 0;
    double holdSeconds = 0;
};

// A key pressed once `atSeconds` of real time have passed since start (timed as a click), and
// released before the next frame or, with `holdSeconds`, that long after the press.
struct ScriptedKey {
    Engine::KeyCode key = Engine::KeyCode::None;
    double atSeconds = 0;
    double holdSeconds = 0;
};

// The first frame drawn once `atSeconds` of real time have passed, saved to `file` as a PNG.
struct ScriptedScreenshot {
    std::filesystem::path file;
    double atSeconds = 0;
};

// The command line of the game.
struct AppOptions {
    bool help = false;
    bool headless = false;
    // Frames of a fixed length, run as fast as the machine allows.
    bool fast = false;
    double frameSeconds = 1.0 / 60.0;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::filesystem::path dataDir;
    std::string serverUrl;
    // "host:port" of the room server; empty: the deployment's.
    std::string roomServer;
    // The cross-promotion server's request address; empty: the deployment's.
    std::string crosspromoUrl;
    // Cross-promotion icons the main menu shows (--crosspromo-icons N, a developer shortcut).
    std::optional<int> crosspromoIcons;
    std::optional<uint64_t> seed;
    // Where the clock of a --fast run starts (--start-utc); none: ManualClock::DefaultStart.
    std::optional<std::chrono::system_clock::time_point> startUtc;
    // Zone of local time (--time-zone); empty: the machine's, or UTC in a --fast run.
    std::string timeZone;
    // Where the digest of the state a run ends with goes (--digest FILE; see StateDigest).
    std::filesystem::path digestFile;
    // Start straight into a match against the bot in the arena of that index (--match ARENA).
    std::optional<int> match;
    // Clicks of a scripted run (--script-click X,Y@T, repeatable).
    std::vector<ScriptedClick> scriptClicks;
    // Keys of a scripted run (--script-key KEY@T, repeatable).
    std::vector<ScriptedKey> scriptKeys;
    // The callback data of the local notification the run starts as opened from
    // (--opened-from-notification ID; empty: not opened from one).
    std::string openedFromNotification;
    // The local ad networks fill every request with a test ad (--ad-fill).
    bool adFill = false;
    // Frames saved by a scripted run (--screenshot FILE@T, repeatable; windowed runs only).
    std::vector<ScriptedScreenshot> screenshots;
    // Not an option: the executable says whether it was made with the developer option.
    bool developerBuild = false;

    // Parses argv (without the program name); answers an error text for a bad command line.
    // The game-server address falls back to the GAME_SERVER_URL environment variable, the room
    // server to ROOM_SERVER_ADDRESS, the cross-promotion server to CROSSPROMO_URL.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, AppOptions& options);
    static std::string Usage();
};

} // namespace App
