/*
 * Turns the command line into an AppOptions, or into an error text for the first thing found wrong
 * with it. Parse walks the arguments once and passes values through small readers: Number for
 * plain numbers, and Click, Key and Shot for scripted events, which split their text at the
 * separators and hand the pieces to Number. These readers answer an error text or nothing, so a
 * failure travels up unchanged. Rules that join two options, and the environment fallbacks, wait
 * until the walk is over, so that the flags concerned may come in either order.
 */
#include "app/AppOptions.h"

#include "core/connection/RoomServerAddress.h"
#include "engine/time/TimeZone.h"
#include "engine/time/UtcTime.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace App {
namespace {

// Converts text and stores the result in out, naming flag in the error. The value is assigned
// before it is checked, so after an error out may hold a refused number; callers pass a local, or
// a struct they then drop.
template <class T>
std::optional<std::string> Number(const std::string& flag, const std::string& text, T& out) {
    try {
        size_t used = 0;
        // Integers take their own path because a double is exact only up to 2^53: 9007199254740993
        // would come back as 9007199254740992.
        if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(std::stod(text, &used));
        } else {
            out = static_cast<T>(std::stoll(text, &used));
        }
        // The conversion stops quietly at the first character it can't use, so the count shows
        // leftovers: "12abc" gives 12 with 2 of 5 characters used and is refused.
        if (used != text.size() || out < 0) {
            throw std::invalid_argument(text);
        }
    } catch (const std::exception&) {
        // Empty text and values too large for the conversion arrive here too, since stod and stoll
        // throw for both.
        return flag + " needs a non-negative number, not '" + text + "'";
    }
    return std::nullopt;
}

// "X,Y@T" or "X,Y@T+S": non-negative numbers.
std::optional<std::string> Click(const std::string& text, ScriptedClick& click) {
    // For "120,45.5@3+2" the comma is at 3, the '@' at 8 and the '+' at 10, which cuts out x
    // "120", y "45.5", time "3" and hold "2".
    const size_t comma = text.find(',');
    const size_t at = text.find('@');
    if (comma == std::string::npos || at == std::string::npos || at < comma) {
        return "--script-click needs X,Y@T or X,Y@T+S, not '" + text + "'";
    }
    // Searching from the '@' on leaves a plus sign inside a coordinate alone, as in "1e+2,5@3",
    // where x is 100.
    const size_t plus = text.find('+', at);
    float x = 0, y = 0;
    double seconds = 0, hold = 0;
    if (auto error = Number("--script-click", text.substr(0, comma), x)) {
        return error;
    }
    if (auto error = Number("--script-click", text.substr(comma + 1, at - comma - 1), y)) {
        return error;
    }
    // Without a '+' the length is npos, which makes substr take the rest of the text.
    if (auto error = Number("--script-click", text.substr(at + 1, plus == std::string::npos ? plus : plus - at - 1),
                            seconds)) {
        return error;
    }
    if (plus != std::string::npos) {
        if (auto error = Number("--script-click", text.substr(plus + 1), hold)) {
            return error;
        }
    }
    // Written only once all the parts have been read, so a bad text leaves the caller's click
    // untouched.
    click = {x, y, seconds, hold};
    return std::nullopt;
}

// A letter or digit, or Space, Return, Up, Down, Left, Right.
std::optional<Engine::KeyCode> KeyNamed(const std::string& name) {
    using Engine::KeyCode;
    // Upper and lower case give the same key: 'c' and 'C' both become A + 2. This relies on the
    // letter codes being consecutive in KeyCode, as the digits below rely on it from Alpha0. The
    // cast to unsigned char is needed because the character functions are undefined for negative
    // values.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (std::toupper(static_cast<unsigned char>(name[0])) - 'A'));
    }
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    static const std::vector<std::pair<std::string, KeyCode>> named = {
        {"Space", KeyCode::Space}, {"Return", KeyCode::Return},      {"Up", KeyCode::UpArrow},
        {"Down", KeyCode::DownArrow}, {"Left", KeyCode::LeftArrow}, {"Right", KeyCode::RightArrow}};
    // Words must match exactly, case included, so "space" is not a key.
    for (const auto& [text, key] : named) {
        if (text == name) {
            return key;
        }
    }
    return std::nullopt;
}

// "KEY@T" or "KEY@T+S".
std::optional<std::string> Key(const std::string& text, ScriptedKey& scripted) {
    // "Space@2+0.5" splits into the key Space, time 2 and hold 0.5; without a '+' the hold stays
    // 0, which means a tap.
    const size_t at = text.find('@');
    if (at == std::string::npos) {
        return "--script-key needs KEY@T or KEY@T+S, not '" + text + "'";
    }
    const auto key = KeyNamed(text.substr(0, at));
    // An empty name, as in "@2", also ends here.
    if (!key) {
        return "--script-key knows the letters, the digits, Space, Return, Up, Down, Left and Right, not '" +
               text.substr(0, at) + "'";
    }
    const size_t plus = text.find('+', at);
    double seconds = 0, hold = 0;
    if (auto error = Number("--script-key", text.substr(at + 1, plus == std::string::npos ? plus : plus - at - 1), seconds)) {
        return error;
    }
    if (plus != std::string::npos) {
        if (auto error = Number("--script-key", text.substr(plus + 1), hold)) {
            return error;
        }
    }
    scripted = {*key, seconds, hold};
    return std::nullopt;
}

// "FILE@T": the last '@' ends the file name, T is a non-negative number.
std::optional<std::string> Shot(const std::string& text, ScriptedScreenshot& shot) {
    const size_t at = text.rfind('@');
    if (at == std::string::npos || at == 0) {
        return "--screenshot needs FILE@T, not '" + text + "'";
    }
    shot.file = text.substr(0, at);
    return Number("--screenshot", text.substr(at + 1), shot.atSeconds);
}

} // namespace

// This is plain text with no link to Parse or to the field initialisers, so a new option or a
// changed default, such as the 1/60 second shown as 16.667 ms, must be entered here by hand.
std::string AppOptions::Usage() {
    return "Usage: app [options]\n"
           "  --headless          no window and no sound, the frame loop keeping pace with the clock\n"
           "  --fast              frames of a fixed length run as fast as possible (deterministic)\n"
           "  --frame-ms MS       frame length of --fast in milliseconds (default 16.667)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --data-dir DIR      persistent data folder (default $XDG_DATA_HOME or ~/.local/share)\n"
           "  --server-url URL    game-server base address (or GAME_SERVER_URL)\n"
           "  --room-server HOST:PORT\n"
           "                      room server of the multiplayer matches (or ROOM_SERVER_ADDRESS)\n"
           "  --crosspromo-url URL\n"
           "                      address the cross-promotion requests are posted to (or CROSSPROMO_URL)\n"
           "  --crosspromo-icons N\n"
           "                      the main menu shows N (1 to 3) cross-promotion icons, a developer\n"
           "                      shortcut: the game itself shows none\n"
           "  --seed N            seed of every random source (default: a fresh one, logged as \"seed N\")\n"
           "  --start-utc TIME    where the clock of --fast starts, as 2026-01-01T00:00:00Z (the default)\n"
           "  --time-zone ZONE    zone of local time, as UTC or Europe/Warsaw (default: the machine's;\n"
           "                      UTC with --fast)\n"
           "  --digest FILE       at exit, write the digests of the saved preferences, the event\n"
           "                      histories and every transform to FILE, to compare two runs\n"
           "  --match ARENA       from the boot scene straight into a match against the bot in the\n"
           "                      arena of that index (0 is the first)\n"
           "  --script-click X,Y@T[+S]\n"
           "                      tap the screen point X,Y (pixels from the bottom-left corner) after T\n"
           "                      seconds of real time, or hold it there S seconds; repeatable, for\n"
           "                      scripted runs\n"
           "  --script-key KEY@T[+S]\n"
           "                      press KEY (a letter or digit, Space, Return, Up, Down, Left, Right)\n"
           "                      after T seconds of real time, or hold it S seconds; repeatable\n"
           "  --screenshot FILE@T save the first frame drawn after T seconds of real time as a PNG file;\n"
           "                      repeatable, needs the window\n"
           "  --ad-fill           the local ad networks fill every ad request with a test ad drawn by\n"
           "                      the game (also the setting common.ad.local.fill)\n"
           "  --opened-from-notification ID\n"
           "                      start as if the local notification with that callback data (such as\n"
           "                      retention.7d) had opened the game\n"
           "  --help              this text\n";
}

// Fills options as it goes, so after an error they are partly written and should not be used. A
// repeated option replaces its earlier value, except for --script-click, --script-key and
// --screenshot, which add to their lists.
std::optional<std::string> AppOptions::Parse(const std::vector<std::string>& args, AppOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value, whatever it looks like, and advances i so the loop
        // does not read it again as an option. arg stays bound to the flag's own string, so later
        // messages still name the flag.
        auto value = [&](std::string& out) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                return arg + " needs a value";
            }
            out = args[++i];
            return std::nullopt;
        };
        std::string text;
        std::optional<std::string> error;
        // Parsing goes on after the help flag, so a bad option further along still gives an error.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--frame-ms") {
            double ms = 0;
            // The pattern used throughout: each assignment stores an error or clears it, and the
            // && stops at the first failure, so Number never sees a missing value.
            if (!(error = value(text)) && !(error = Number(arg, text, ms))) {
                // Number lets 0 through, but a frame has to have a length. A value of 20 becomes
                // 0.02 seconds.
                if (ms <= 0) {
                    error = "--frame-ms needs a positive number";
                }
                options.frameSeconds = ms / 1000.0;
            }
        } else if (arg == "--frames") {
            int64_t frames = 0;
            if (!(error = value(text)) && !(error = Number(arg, text, frames))) {
                options.frames = frames;
            }
        } else if (arg == "--seconds") {
            double seconds = 0;
            if (!(error = value(text)) && !(error = Number(arg, text, seconds))) {
                options.seconds = seconds;
            }
        } else if (arg == "--data-dir") {
            if (!(error = value(text))) {
                options.dataDir = text;
            }
        } else if (arg == "--server-url") {
            error = value(options.serverUrl);
        } else if (arg == "--room-server") {
            error = value(options.roomServer);
        } else if (arg == "--crosspromo-url") {
            error = value(options.crosspromoUrl);
        } else if (arg == "--crosspromo-icons") {
            int64_t icons = 0;
            if (!(error = value(text)) && !(error = Number(arg, text, icons))) {
                // The range is tested on the 64-bit value, before narrowing, so 4294967297 is
                // refused instead of turning into 1.
                if (icons < 1 || icons > 3) {
                    error = "--crosspromo-icons needs 1, 2 or 3, not " + text;
                }
                options.crosspromoIcons = static_cast<int>(icons);
            }
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!(error = value(text)) && !(error = Number(arg, text, seed))) {
                options.seed = seed;
            }
        } else if (arg == "--start-utc") {
            if (!(error = value(text))) {
                options.startUtc = Engine::ParseUtcTime(text);
                if (!options.startUtc) {
                    error = "--start-utc needs a UTC time as 2026-01-01T00:00:00Z, not '" + text + "'";
                }
            }
        } else if (arg == "--time-zone") {
            // The name is looked up here so that an unknown zone stops the start with a message.
            if (!(error = value(options.timeZone)) && !Engine::TimeZone::Named(options.timeZone)) {
                error = "--time-zone needs a zone of the time-zone database, not '" + options.timeZone + "'";
            }
        } else if (arg == "--digest") {
            if (!(error = value(text))) {
                options.digestFile = text;
            }
        } else if (arg == "--match") {
            int64_t arena = 0;
            if (!(error = value(text)) && !(error = Number(arg, text, arena))) {
                // Capping keeps a huge index huge: 5000000000 becomes 2147483647, where a bare
                // cast would give 705032704, another index altogether. Whether the arena exists is
                // for Refusal to decide.
                options.match = static_cast<int>(std::min<int64_t>(arena, INT32_MAX));
            }
        } else if (arg == "--script-click") {
            ScriptedClick click;
            if (!(error = value(text)) && !(error = Click(text, click))) {
                options.scriptClicks.push_back(click);
            }
        } else if (arg == "--script-key") {
            ScriptedKey key;
            if (!(error = value(text)) && !(error = Key(text, key))) {
                options.scriptKeys.push_back(key);
            }
        } else if (arg == "--ad-fill") {
            options.adFill = true;
        } else if (arg == "--opened-from-notification") {
            // An empty text is refused because in the options it stands for a run not opened from
            // a notification.
            if (!(error = value(options.openedFromNotification)) && options.openedFromNotification.empty()) {
                error = "--opened-from-notification needs the notification's callback data";
            }
        } else if (arg == "--screenshot") {
            ScriptedScreenshot shot;
            if (!(error = value(text)) && !(error = Shot(text, shot))) {
                options.screenshots.push_back(shot);
            }
        } else {
            error = "unknown option '" + arg + "'";
        }
        // Leaves at the first failure, before the next argument could overwrite error.
        if (error) {
            return error;
        }
    }
    // Checked after the loop because --headless may follow --screenshot.
    if (!options.screenshots.empty() && options.headless) {
        return std::string("--screenshot needs the window: a --headless run draws nothing");
    }
    // Only the fast branch of MakeConfig reads startUtc, so without --fast the option would have
    // no effect.
    if (options.startUtc && !options.fast) {
        return std::string("--start-utc needs --fast: other runs keep the device's clock");
    }
    // The command line wins over the environment. Emptiness is the test, so an option given with
    // an empty value also falls back to its variable.
    if (options.serverUrl.empty()) {
        if (const char* env = std::getenv("GAME_SERVER_URL")) {
            options.serverUrl = env;
        }
    }
    if (options.crosspromoUrl.empty()) {
        if (const char* env = std::getenv("CROSSPROMO_URL")) {
            options.crosspromoUrl = env;
        }
    }
    if (options.roomServer.empty()) {
        if (const char* env = std::getenv("ROOM_SERVER_ADDRESS")) {
            options.roomServer = env;
        }
    }
    // Runs after the fallback so that an address from the environment is checked as well. An empty
    // one is allowed and selects the deployment's server.
    if (!options.roomServer.empty() && !Common::Utils::ParseRoomServerAddress(options.roomServer)) {
        return "--room-server (or ROOM_SERVER_ADDRESS) needs HOST:PORT, not '" + options.roomServer + "'";
    }
    return std::nullopt;
}

} // namespace App
