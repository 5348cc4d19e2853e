#pragma once

#include "core/model/Settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Model {

// Typed reads of settings that may be stored as text. A value stored in the asked kind wins; else
// a text value is parsed (invariant culture, every number style); unparsable text logs an error
// and answers the default, as does a missing key. These never throw for bad text.
class ModelSettingsHelper {
public:
    static int32_t GetIntFromStringSettings(const Settings& settings, const std::string& key,
                                            int32_t def = 0);
    static float GetFloatFromStringSettings(const Settings& settings, const std::string& key,
                                            float def = 0.0f);
    // Text: "true"/"false" in any letter case, or the integers 0 and 1 (no other integer).
    static bool GetBoolFromStringSettings(const Settings& settings, const std::string& key, bool def = false);
    // The text split at every ",", ".", ";" and " ", empty pieces kept; an empty list when the text
    // is missing or empty.
    static std::vector<std::string> GetStringListFromSettings(const Settings& settings,
                                                              const std::string& key);
    // Whether any kind holds the key.
    static bool HasField(const Settings& settings, const std::string& key);
};

} // namespace Common::Model
