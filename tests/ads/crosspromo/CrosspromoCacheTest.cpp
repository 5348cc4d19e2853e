/*
 * Checks how paths and picture addresses from outside are turned into file locations for the
 * cache. FileFor maps a relative path into the data folder or refuses it, and SafeFileName takes a
 * plain file name from an address or gives none.
 */
#include "ads/crosspromo/CrosspromoCache.h"
#include "engine/device/Application.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// Names that come from outside never lead a kept picture out of the data folder.
namespace CrosspromoCacheTests {

using Common::Managers::CrosspromoCache;

TEST(CrosspromoCacheTest, KeptFilesStayInTheDataFolder) {
    Testing::TempFolder data;
    Testing::TestRuntime test({.dataFolder = data.path()});
    const auto folder = Engine::Application::persistentDataPath();
    // Both kinds of slash separate folders, and leading slashes, doubled slashes and "." parts
    // drop out.
    EXPECT_EQ(CrosspromoCache::FileFor("\\Crosspromo\\Container.png"), folder / "Crosspromo" / "Container.png");
    EXPECT_EQ(CrosspromoCache::FileFor("/Crosspromo//./Gifs/a.gif"), folder / "Crosspromo" / "Gifs" / "a.gif");
    // Refused are paths with a ".." part, even where an ordinary folder comes first, and paths
    // that leave no name at all.
    for (const char* refused : {"\\..\\..\\etc\\passwd", "Crosspromo/../../x", "", "\\", "./"}) {
        EXPECT_EQ(CrosspromoCache::FileFor(refused), std::nullopt) << refused;
    }

    struct Case {
        const char* name;
        std::optional<std::string> file;
    };
    // The name is what follows the last slash of either kind, without the query and fragment. An
    // empty name, a dot name, a space or a percent escape gives none.
    const std::vector<Case> names = {
        {"http://p.test/pictures/comet-run.gif", "comet-run.gif"},
        {"http://p.test/a.gif?size=2#top", "a.gif"},
        {"http://p.test/dir\\..\\b.gif", "b.gif"},
        {"http://p.test/..", std::nullopt},
        {"http://p.test/", std::nullopt},
        {"http://p.test/a b.gif", std::nullopt},
        {"http://p.test/%2e%2e%2fx.gif", std::nullopt},
        {"http://p.test/.", std::nullopt},
    };
    for (const Case& c : names) {
        EXPECT_EQ(CrosspromoCache::SafeFileName(c.name), c.file) << c.name;
    }
}

} // namespace CrosspromoCacheTests
