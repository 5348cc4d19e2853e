#pragma once

#include "engine/runtime/Runtime.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace ServicesTesting {

// The game-server base address of these tests.
inline const std::string serverUrl = "http://game.test/";

// A test runtime with an in-memory preference store, the game server at serverUrl, the built-in
// resources read from `dataDir`, the persistent data folder `persistentDir` (empty: the default)
// and a scripted HTTP client.
struct ServicesRuntime {
    explicit ServicesRuntime(const std::filesystem::path& dataDir,
                             const std::filesystem::path& persistentDir = {})
        : test(Config(dataDir, persistentDir)) {
        auto client = std::make_unique<Testing::FakeHttpClient>();
        http = client.get();
        test.runtime().SetHttpClient(std::move(client));
    }

    static Engine::RuntimeConfig Config(const std::filesystem::path& dataDir,
                                        const std::filesystem::path& persistentDir = {}) {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.dataDir = dataDir;
        config.device.persistentDataPath = persistentDir;
        config.serverUrl = serverUrl;
        return config;
    }

    Testing::TestRuntime test;
    Testing::FakeHttpClient* http = nullptr;
};

// Writes a built-in resource file below the data folder.
inline void WriteResource(const std::filesystem::path& dataDir, const std::string& relativePath,
                          const std::string& text) {
    const std::filesystem::path path = dataDir / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

} // namespace ServicesTesting
