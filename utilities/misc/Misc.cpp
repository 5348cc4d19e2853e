/*
 * Stand-alone helpers that turn text into colours and keys, convert between clock time and time
 * stamps, load pictures and remove objects. HexToColor cuts its text into pairs for ParseHexPair,
 * and both time stamp conversions end in LocalTime.
 */
#include "utilities/misc/Misc.h"

#include "engine/device/Application.h"
#include "engine/time/Time.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Common::Utils {
namespace {

// The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
// return.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Two characters as a hexadecimal byte, white space around the digits tolerated.
int ParseHexPair(std::string_view pair) {
    while (!pair.empty() && IsWhite(pair.front())) {
        pair.remove_prefix(1);
    }
    while (!pair.empty() && IsWhite(pair.back())) {
        pair.remove_suffix(1);
    }
    // Reached with nothing left when the pair was all white space. A single remaining digit is
    // accepted, so " 7" reads as 7.
    if (pair.empty()) {
        throw std::invalid_argument("Not a hexadecimal number: \"" + std::string(pair) + "\"");
    }
    int value = 0;
    for (char c : pair) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) {
            throw std::invalid_argument("Not a hexadecimal number: \"" + std::string(pair) + "\"");
        }
        // "a3" gives 10, then 10 * 16 + 3 = 163.
        value = value * 16 + digit;
    }
    return value;
}

std::tm LocalTime(std::time_t seconds) {
    return Engine::Time::ToLocal(std::chrono::system_clock::from_time_t(seconds));
}

} // namespace

Engine::Color Misc::HexToColor(std::string_view hex) {
    std::string digits;
    for (char c : hex) {
        if (c != '#') {
            digits += c;
        }
    }
    if (digits.size() < 6) {
        return {1, 0, 1, 1};
    }
    auto channel = [&](size_t at) { return ParseHexPair(std::string_view(digits).substr(at, 2)) / 255.0f; };
    // "#FF8000" gives 1, 128 / 255 (about 0.5), 0 and full alpha. Alpha is read only at exactly
    // eight characters; at any other accepted length the colour is opaque and the characters after
    // the sixth are ignored.
    return {channel(0), channel(2), channel(4), digits.size() == 8 ? channel(6) : 1.0f};
}

double Misc::GetTimeStampDouble() {
    auto sinceEpoch = Engine::Time::UtcNow().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

int32_t Misc::GetTimeStamp() {
    return static_cast<int32_t>(std::trunc(GetTimeStampDouble()));
}

std::tm Misc::UnixTimeStampToDateTime(int32_t timestamp) {
    return LocalTime(static_cast<std::time_t>(timestamp));
}

std::tm Misc::UnixTimeStampToDateTimeDouble(double timestamp) {
    // Rounds down, so -0.5 falls in second -1; the cast alone would cut it to 0.
    return LocalTime(static_cast<std::time_t>(std::floor(timestamp)));
}

std::shared_ptr<Engine::Texture2D> Misc::LoadPNG(const std::string& filePath) {
    std::error_code unreadable;
    // With the error code passed in, a path that cannot be checked gives false instead of
    // throwing, and is treated as missing.
    if (!std::filesystem::exists(filePath, unreadable)) {
        Engine::Log::Warning("File don't exist : " + filePath);
        return nullptr;
    }
    std::ifstream file(filePath, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (auto texture = Engine::Texture2D::Decode({}, bytes)) {
        return texture;
    }
    // Four zero bytes for each of the 2 * 2 pixels. A file that exists but cannot be opened yields
    // no bytes to decode.
    return std::make_shared<Engine::Texture2D>(std::string(), 2, 2, std::vector<uint8_t>(2 * 2 * 4, 0));
}

std::string Misc::CustomNameToKey(std::string_view name) {
    std::string key;
    bool inWhite = false;
    for (char c : name) {
        // Only the first white character of a run adds a dot, so "Max", two spaces and "Speed"
        // become "max.speed". White space at either end leaves a dot too.
        if (IsWhite(c)) {
            if (!inWhite) {
                key += '.';
            }
            inWhite = true;
            continue;
        }
        inWhite = false;
        // Only A to Z are lowered; other bytes, including those of multi-byte characters, pass
        // unchanged.
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

void Misc::ContextIndependendDestroy(Engine::GameObject* ob) {
    if (Engine::Application::isPlaying()) {
        Engine::Destroy(ob);
    } else {
        Engine::DestroyImmediate(ob);
    }
}

} // namespace Common::Utils
