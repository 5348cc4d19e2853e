/*
 * Looks up settings by game name from JSON files placed in a temporary data folder, and checks
 * what a lookup gives when the file is absent or unusable. The file has to be in place before the
 * TestRuntime whose dataDir points at that folder is built, after which the static FolioFiles
 * calls read through it. The last test runs on a default runtime instead.
 */
#include "core/model/FolioFiles.h"

#include "tests/support/TestRuntime.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using Common::Folio::FolioFiles;

Engine::RuntimeConfig WithData(const std::filesystem::path& data) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.dataDir = data;
    return config;
}

TEST(FolioFilesTest, EachGameHasOneStoreForTheRunAndUnknownGamesGetFreshEmptyOnes) {
    // Declared before the runtime, so the folder is destroyed after it.
    Testing::TempFolder data;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the runtime exists.
    std::ofstream(data.path() / "RuntimeFolioData.json")
        << R"({"arena": {"strings": {"ironsource.api.key": " k1 "}, "ints": {}, "floats": {}, "bools": {}},
              "other": {"ints": {"n": 2}}})";
    Testing::TestRuntime test(WithData(data.path()));

    auto& arena = FolioFiles::GetSettingsForGame("arena");
    EXPECT_EQ(arena.GetString("ironsource.api.key"), " k1 ");
    // Compares addresses rather than contents: a repeated lookup must give the same store.
    EXPECT_EQ(&FolioFiles::GetSettingsForGame("arena"), &arena);
    EXPECT_EQ(FolioFiles::GetSettingsForGame("other").GetInt("n"), 2);

    auto& missing = FolioFiles::GetSettingsForGame("missing");
    EXPECT_FALSE(missing.HasKey("ironsource.api.key"));
    EXPECT_NE(&FolioFiles::GetSettingsForGame("missing"), &missing);

    EXPECT_EQ(FolioFiles::jsonPath(), data.path().string() + "/FolioData.json");
    EXPECT_EQ(FolioFiles::runtimeJsonPath(), data.path().string() + "/Resources/RuntimeFolioData.json");
}

TEST(FolioFilesTest, AMissingOrMalformedFileIsNoData) {
    // The null entry means that no file is written. Its cast is needed because a braced list takes
    // one element type. The third text is valid JSON, but its game entry is a number, which also
    // counts as no data.
    for (const char* text : {static_cast<const char*>(nullptr), "[1, 2]", "{\"arena\": 5}", "not json"}) {
        Testing::TempFolder data;
        if (text) {
            std::ofstream(data.path() / "RuntimeFolioData.json") << text;
        }
        Testing::TestRuntime test(WithData(data.path()));
        EXPECT_TRUE(FolioFiles::LoadRuntimeSettings().empty()) << (text ? text : "missing");
        EXPECT_FALSE(FolioFiles::GetSettingsForGame("arena").HasKey("ironsource.api.key"));
    }
}

TEST(FolioFilesTest, TheGamesBuiltInRecordHoldsTheKeysTheGameReads) {
    Testing::TestRuntime test;
    auto& game = FolioFiles::GetSettingsForGame("crystalarena");
    for (const char* key :
         {"ironsource.api.key", "tapjoy.android.sdkkey", "tapjoy.ios.sdkkey", "gpgs.resources"}) {
        EXPECT_TRUE(game.HasString(key)) << key;
    }
}

} // namespace
