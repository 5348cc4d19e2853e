/*
 * Converts a decoded JSON object into a typed settings store. The public entry points differ only
 * in a flag handed to the shared Parse, which affects logging and not the stored values. Parse
 * takes each member's text form, asks the description for the declared kind and sends the text
 * through the matching converter. An unusable root gives an empty optional, while a value that
 * does not convert raises an exception, so callers have two kinds of failure to handle.
 */
#include "core/model/JSONToSettings.h"

#include "engine/log/Log.h"
#include "utilities/extensions/InvariantNumberParser.h"
#include "utilities/json/JsonValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace Common::Model {

using Common::Utils::InvariantNumberParser;
using Common::Utils::Json;
using Common::Utils::JsonKind;
using Common::Utils::NumberStyles;

namespace {

// The callers dereference their parsed result right after the check that leads here, so this must
// not return.
[[noreturn]] void ThrowConversion(const std::string& value, const char* kind) {
    throw std::invalid_argument("Couldn't convert " + value + " to " + kind + "!");
}

std::string_view TrimmedWhite(std::string_view text) {
    // Besides the space, this covers the control characters from tab to carriage return and the
    // zero character.
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\0'; };
    while (!text.empty() && white(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && white(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative values other than EOF,
               // which a plain char above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<Settings> JSONToSettings::ParseTwoStepsTranslations(const Json& jsonSettings,
                                                                  const ModelDescription& jsonDescription) {
    return Parse(jsonSettings, jsonDescription, false);
}

std::optional<Settings> JSONToSettings::ParseTwoStepsSettings(const Json& jsonSettings,
                                                              const ModelDescription& jsonDescription) {
    return ParseTwoStepsTranslations(jsonSettings, jsonDescription);
}

std::optional<Settings> JSONToSettings::ParseGetContentModel(const Json& jsonSettings,
                                                             const ModelDescription& jsonDescription) {
    return Parse(jsonSettings, jsonDescription, true);
}

std::optional<Settings> JSONToSettings::Parse(const Json& jsonSettings,
                                              const ModelDescription& jsonDescription, bool getContent) {
    // Tested before the object check, so that an absent result gives one short warning and no
    // dump.
    if (jsonSettings.is_null()) {
        Engine::Log::Warning("Tried to parse invalid, null JSON result!");
        return std::nullopt;
    }
    if (!jsonSettings.is_object()) {
        if (getContent) {
            Engine::Log::Warning(
                "Tried to parse invalid JSON: main element isn't Dictionary<string,object>!");
        } else {
            Engine::Log::Warning(
                "Tried to parse invalid JSON: main element isn't Dictionary<string,object>! It's " +
                Common::Utils::TextFormOf(jsonSettings) +
                " / type: " + Common::Utils::KindTypeName(jsonSettings));
            TroubleshootJsonResultData(jsonSettings, "");
        }
        return std::nullopt;
    }
    Settings result;
    for (auto member = jsonSettings.begin(); member != jsonSettings.end(); ++member) {
        const std::string& key = member.key();
        // Going through text makes the declared kind decide, not the JSON type: for an INT key
        // both 5 and "5" store 5, and for a BOOL key the number 1 becomes "1" and then true.
        std::string text = Common::Utils::TextFormOf(member.value());
        bool nonDefined = false;
        switch (jsonDescription.GetTypeFor(key, nonDefined)) {
        case ModelDescription::ValueType::TEXT:
            // Undeclared keys can only arrive in this case, because GetTypeFor reports them as
            // TEXT; the value is stored all the same.
            if (nonDefined && getContent) {
                Engine::Log::Warning("Key " + key + " undefined in model! Setting its type to: TEXT");
            }
            result.SetString(key, text);
            break;
        case ModelDescription::ValueType::INT:
            result.SetInt(key, ParseInt(text));
            break;
        case ModelDescription::ValueType::FLOAT:
            result.SetFloat(key, ParseFloat(text));
            break;
        case ModelDescription::ValueType::BOOL:
            result.SetBool(key, ParseBool(text));
            break;
        }
    }
    // Reached only when every member converted; an exception in the loop discards the values
    // gathered so far.
    return result;
}

int32_t JSONToSettings::ParseInt(const std::string& value) {
    std::optional<int32_t> parsed = InvariantNumberParser::ParseInt32(value, NumberStyles::Any);
    if (!parsed) {
        ThrowConversion(value, "int");
    }
    return *parsed;
}

float JSONToSettings::ParseFloat(const std::string& value) {
    InvariantNumberParser::DoubleResult parsed = InvariantNumberParser::ParseDouble(value, NumberStyles::Any);
    // The range is checked while the value is still a double: 1e39 is a valid double but exceeds
    // the largest float, about 3.4e38, so it is refused before the narrowing cast.
    if (parsed.status != InvariantNumberParser::Status::Ok ||
        std::fabs(parsed.value) > static_cast<double>(std::numeric_limits<float>::max())) {
        ThrowConversion(value, "float");
    }
    return static_cast<float>(parsed.value);
}

// The words are tried first, which also accepts the "True" and "False" that JSON booleans turn
// into. Otherwise "0" gives false, "-1" gives true, and "yes" throws.
bool JSONToSettings::ParseBool(const std::string& value) {
    std::string_view trimmed = TrimmedWhite(value);
    if (EqualsIgnoringCase(trimmed, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(trimmed, "false")) {
        return false;
    }
    std::optional<int32_t> number = InvariantNumberParser::ParseInt32(value, NumberStyles::Any);
    if (!number) {
        ThrowConversion(value, "bool");
    }
    return *number != 0;
}

void JSONToSettings::TroubleshootJsonResultData(const Json& data, const std::string& logPrefix) {
    Engine::Log::Info(logPrefix + " data type: " + Common::Utils::KindTypeName(data) +
                      " value: " + Common::Utils::TextFormOf(data));
    if (Common::Utils::KindOf(data) == JsonKind::List) {
        Engine::Log::Info(logPrefix + " it's a list with length: " + std::to_string(data.size()));
        for (const Json& element : data) {
            // The prefix grows by one dash per nesting level, so in [1, [2]] the 2 is logged under
            // " - -". Objects are not descended into; their text form in the line above has to do.
            TroubleshootJsonResultData(element, logPrefix + " -");
        }
    }
}

} // namespace Common::Model
