/*
 * Checks how the points map is read from the settings text: a usable map replaces the previous one
 * as a whole, and an unusable text leaves it in place.
 */
#include "services/rankings/ScoringRequirementsModule.h"

#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using Common::Managers::ScoringRequirementsModule;

namespace {

class ScoringRequirementsModuleTest : public ::testing::Test {
protected:
    void Download(const std::string& dictionary) {
        harness.settings.SetString("scoring.requirement.dictionary", dictionary);
        harness.module.OnModelDownloaded();
    }

    Testing::TestRuntime test;
    Testing::ModuleHarness<ScoringRequirementsModule> harness;
};

TEST_F(ScoringRequirementsModuleTest, TheDownloadedMapGivesThePointsOfEachKey) {
    EXPECT_EQ(harness.module.GetScoreValue("arena.1"), 0);
    Download(R"({"arena.1": 7, "gem.red": 0})");
    EXPECT_EQ(harness.module.GetScoreValue("arena.1"), 7);
    // A listed zero and an unlisted key give the same 0, so a caller cannot tell them apart.
    EXPECT_EQ(harness.module.GetScoreValue("gem.red"), 0);
    EXPECT_EQ(harness.module.GetScoreValue("chest.gold"), 0);
}

TEST_F(ScoringRequirementsModuleTest, ATextThatIsNoMapOfWholePointsKeepsThePreviousMap) {
    Download(R"({"arena.1": 7})");
    // One bad value is enough to reject the whole text.
    for (const char* unusable : {"", "not json", "[1, 2]", R"({"arena.1": 7.5})", R"({"arena.1": "many"})"}) {
        SCOPED_TRACE(unusable);
        Download(unusable);
        EXPECT_EQ(harness.module.GetScoreValue("arena.1"), 7);
    }
    // An empty map is still a valid one, so it takes effect and arena.1 loses its 7.
    Download("{}");
    EXPECT_EQ(harness.module.GetScoreValue("arena.1"), 0);
}

} // namespace
