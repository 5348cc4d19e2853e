/*
 * Converts between SystemLanguage values and names by position in one table: a value is the index
 * of its name, so Afrikaans is 0, English is 10 and Unknown, the last entry, is 42.
 */
#include "core/model/SystemLanguage.h"

#include "engine/device/Application.h"

#include <array>

namespace Common::Connection {

namespace {

// The order must match the enumeration exactly, and "Unknown" must stay last because
// SystemLanguageName falls back to the last entry.
constexpr std::array<std::string_view, 43> Names = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

} // namespace

std::string SystemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge index, so the single upper bound check covers both ends
    // of the range.
    auto index = static_cast<size_t>(language);
    return std::string(index < Names.size() ? Names[index] : Names.back());
}

SystemLanguage SystemLanguageFromName(std::string_view name) {
    // The comparison is case-sensitive: "English" gives index 10, while "english" matches nothing.
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<SystemLanguage>(i);
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
    return SystemLanguageFromName(Engine::Application::systemLanguage());
}

} // namespace Common::Connection
