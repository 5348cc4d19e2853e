#pragma once

#include "engine/resources/Asset.h"

#include <cstdint>
#include <string>
#include <utility>

// The application's version and identifiers as written into the built-in data when the game is
// built.
class RuntimePlayerSettingsInstance : public Engine::Asset {
public:
    explicit RuntimePlayerSettingsInstance(std::string name = {}) : Engine::Asset(std::move(name)) {}

    // The version name.
    std::string bundleVersion;
    // The application identifier.
    std::string bundleIdentifier;
    // The numeric version code.
    int32_t androidBundleVersionCode = 0;
    // The application identifier on the iPhone platform.
    std::string iPhoneBundleIdentifier;
};
