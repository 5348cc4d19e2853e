/*
 * Checks how the player settings are read from a JSON file in the runtime's data folder: an access
 * reads the file anew, and loadedAsset answers with the result of the latest read, even if that
 * was a failure. Two tests write their own file into a temporary folder and start a runtime on it,
 * while the last one reads the settings of the default runtime.
 */
#include "core/events/runtime/RuntimePlayerSettings.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

Engine::RuntimeConfig ConfigOn(const std::filesystem::path& dataDir) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.dataDir = dataDir;
    return config;
}

void WriteSettings(const std::filesystem::path& dataDir, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a caller reads it. An existing file is replaced.
    std::ofstream(dataDir / "RuntimePlayerSettings.json") << text;
}

TEST(RuntimePlayerSettingsTest, EveryCallReadsTheBuiltInSettingsAgain) {
    Testing::TempFolder data;
    Testing::TestRuntime test(ConfigOn(data.path()));
    WriteSettings(data.path(), R"({"bundleVersion": "2.3.1", "bundleIdentifier": "com.example.game",
                                   "androidBundleVersionCode": 231, "iPhoneBundleIdentifier": "com.example.ios"})");
    auto first = RuntimePlayerSettings::get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bundleVersion, "2.3.1");
    EXPECT_EQ(first->bundleIdentifier, "com.example.game");
    EXPECT_EQ(first->androidBundleVersionCode, 231);
    EXPECT_EQ(first->iPhoneBundleIdentifier, "com.example.ios");
    EXPECT_EQ(RuntimePlayerSettings::loadedAsset(), first);

    // This text has a version and nothing else, so the code 231 must turn into 0: no value is
    // carried over from the first object.
    WriteSettings(data.path(), R"({"bundleVersion": "2.4.0"})");
    auto second = RuntimePlayerSettings::GetAsset();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->bundleVersion, "2.4.0");
    EXPECT_EQ(second->androidBundleVersionCode, 0);
    EXPECT_EQ(RuntimePlayerSettings::loadedAsset(), second);
}

TEST(RuntimePlayerSettingsTest, MissingSettingsLogAnErrorAndForgetTheLastOnes) {
    Testing::TempFolder data;
    Testing::TestRuntime test(ConfigOn(data.path()));
    Testing::LogCapture log;
    WriteSettings(data.path(), R"({"bundleVersion": "1.0"})");
    // Loads successfully first, so the null from loadedAsset below shows that a failed read clears
    // it.
    ASSERT_TRUE(RuntimePlayerSettings::GetAsset());

    std::filesystem::remove(data.path() / "RuntimePlayerSettings.json");
    EXPECT_EQ(RuntimePlayerSettings::GetAsset(), nullptr);
    EXPECT_EQ(RuntimePlayerSettings::loadedAsset(), nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "There's no RuntimePlayerSettings asset in Resources!"));
}

TEST(RuntimePlayerSettingsTest, TheGameShipsItsSettings) {
    Testing::TestRuntime test;
    auto settings = RuntimePlayerSettings::GetAsset();
    ASSERT_TRUE(settings);
    // Tests for presence alone, so a new version number does not break it.
    EXPECT_FALSE(settings->bundleVersion.empty());
    EXPECT_FALSE(settings->bundleIdentifier.empty());
}

} // namespace
