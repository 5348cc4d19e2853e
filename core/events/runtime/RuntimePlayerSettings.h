#pragma once

#include "core/events/runtime/RuntimePlayerSettingsInstance.h"

#include <memory>

// Reaches the built-in runtime settings: the application's version and identifiers.
class RuntimePlayerSettings {
public:
    // The data file of the settings in the source tree.
    static constexpr const char* ASSET_PATH = "data/RuntimePlayerSettings.json";
    static constexpr const char* ASSET_PATH_IN_RESOURCES = "RuntimePlayerSettings";

    static std::shared_ptr<RuntimePlayerSettingsInstance> get() { return GetAsset(); }
    // Loads the settings again at every call and keeps them as the last loaded; logs an error and
    // answers null when they are missing.
    static std::shared_ptr<RuntimePlayerSettingsInstance> GetAsset();
    // The settings of the last GetAsset in this runtime, null when missing.
    static std::shared_ptr<RuntimePlayerSettingsInstance> loadedAsset();
};
