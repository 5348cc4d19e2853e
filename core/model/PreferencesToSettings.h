#pragma once

#include "core/model/ModelDescription.h"
#include "core/model/Settings.h"

#include <cstdint>
#include <string>

namespace Common::Model {

// Keeps settings models in the preference store. Every entry is stored under its kind's prefix
// followed by the setting key, with no model identifier: all models share one key space and only
// the saved-model marker is per model. Nothing here forces the store to disk.
class PreferencesToSettings {
public:
    static constexpr const char* HAS_SAVED_MODEL_VER_ID = "has.saved.model.for.";
    static constexpr const char* STRINGS_PREFIX = "string.prefix.";
    static constexpr const char* INTS_PREFIX = "int.prefix.";
    static constexpr const char* FLOATS_PREFIX = "float.prefix.";
    // Booleans are stored as the integers 1 and 0.
    static constexpr const char* BOOLS_PREFIX = "bool.prefix.";

    // Whether the marker of the model holds a non-zero integer.
    static bool HasSavedModelDataFor(const ModelDescription& modelDescription);
    static void SavedModelDataFor(const ModelDescription& modelDescription);
    // Every declared key in its declared kind; a missing entry reads as "", 0, 0.0 or false.
    static Settings Load(const ModelDescription& modelDescription);
    // Every entry of all four kinds (declared or not), then the marker.
    static void Save(const ModelDescription& modelDescription, const Settings& settings);

    static std::string GetText(const std::string& key);
    static int32_t GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    // Whether the stored integer is not 0.
    static bool GetBool(const std::string& key);
    static void SetText(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
};

} // namespace Common::Model
