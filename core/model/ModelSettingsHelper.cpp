/*
 * Reads one setting as an integer, float, boolean or list, even when the value was stored as text.
 * The typed reads look in their own kind first and then among the texts, and convert on the spot:
 * nothing is written back, so the next read parses the text again. Integers go through
 * InvariantNumberParser, which reports failure as an empty optional, while floats and boolean
 * words go through JSONToSettings, whose std::invalid_argument is caught here and turned into the
 * default.
 */
#include "core/model/ModelSettingsHelper.h"

#include "core/model/JSONToSettings.h"
#include "engine/log/Log.h"
#include "utilities/extensions/InvariantNumberParser.h"

#include <stdexcept>

namespace Common::Model {

using Common::Utils::InvariantNumberParser;
using Common::Utils::NumberStyles;

int32_t ModelSettingsHelper::GetIntFromStringSettings(const Settings& settings, const std::string& key,
                                                      int32_t def) {
    if (settings.HasInt(key)) {
        return settings.GetInt(key);
    }
    // A key held only by another kind, such as a float when an integer is asked for, counts as
    // missing: the default is returned and nothing is logged.
    if (!settings.HasString(key)) {
        return def;
    }
    std::string text = settings.GetString(key);
    std::optional<int32_t> parsed = InvariantNumberParser::ParseInt32(text, NumberStyles::Any);
    if (!parsed) {
        Engine::Log::Error("Couldn't parse " + text + " to int. Key: " + key);
        return def;
    }
    return *parsed;
}

float ModelSettingsHelper::GetFloatFromStringSettings(const Settings& settings, const std::string& key,
                                                      float def) {
    if (settings.HasFloat(key)) {
        return settings.GetFloat(key);
    }
    if (!settings.HasString(key)) {
        return def;
    }
    std::string text = settings.GetString(key);
    try {
        return JSONToSettings::ParseFloat(text);
    } catch (const std::invalid_argument&) {
        Engine::Log::Error("Couldn't parse " + text + " to float. Key: " + key);
        return def;
    }
}

bool ModelSettingsHelper::GetBoolFromStringSettings(const Settings& settings, const std::string& key,
                                                    bool def) {
    if (settings.HasBool(key)) {
        return settings.GetBool(key);
    }
    if (!settings.HasString(key)) {
        return def;
    }
    std::string text = settings.GetString(key);
    std::optional<int32_t> number = InvariantNumberParser::ParseInt32(text, NumberStyles::Any);
    // Text "1" gives true here; "2" parses too, but skips the word form and goes straight to the
    // error below. "True" is no integer, so it reaches ParseBool.
    if (number) {
        // Of the integers only 0 and 1 count here.
        if (*number == 0 || *number == 1) {
            return *number == 1;
        }
    } else {
        try {
            return JSONToSettings::ParseBool(text);
        } catch (const std::invalid_argument&) {
        }
    }
    Engine::Log::Error("Couldn't parse " + text + " to bool. Key: " + key);
    return def;
}

std::vector<std::string> ModelSettingsHelper::GetStringListFromSettings(const Settings& settings,
                                                                        const std::string& key) {
    std::vector<std::string> pieces;
    std::string text = settings.GetString(key, "");
    if (text.empty()) {
        return pieces;
    }
    size_t start = 0;
    // Neighbouring separators produce empty pieces: "a, b" gives "a", "" and "b". After a trailing
    // separator, start equals the text's length, which find_first_of and substr both accept, so
    // "a," gives "a" and "".
    while (true) {
        size_t end = text.find_first_of(",.; ", start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

bool ModelSettingsHelper::HasField(const Settings& settings, const std::string& key) {
    return settings.HasKey(key);
}

} // namespace Common::Model
