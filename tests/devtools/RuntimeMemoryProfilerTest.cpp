/*
 * Checks the memory profiler's sums, logs, snaps and size formatting against values the tests can
 * compute themselves. The main fixture builds a runtime from a developer-build flag and fills it
 * with three crates whose buffers have known capacities. The tests then call the profiler's static
 * functions for a component class, with or without a filter or a log string, and compare the
 * answers with sums built from Size. A derived fixture repeats the setup with the flag off, and
 * the formatter is tested apart with no runtime at all.
 */
#include "devtools/profiling/RuntimeMemoryProfiler.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace RuntimeMemoryProfilerTests {

using Common::Utils::RuntimeMemoryProfiler;

// A component holding a buffer it counts in its size.
class Crate : public Engine::Component, public Engine::IRuntimeMemorySized {
public:
    std::vector<int32_t> contents;
    // Counts capacity, not size: the fixture only reserves, so contents has no elements and size()
    // would add nothing.
    std::size_t RuntimeMemorySize() const override { return sizeof(Crate) + contents.capacity() * sizeof(int32_t); }
};
// A component that reports nothing: its class's size and its name's characters.
class Label : public Engine::Component {
public:
    double value = 0;
};

Engine::RuntimeConfig Config(bool developerBuild) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.isDeveloperBuild = developerBuild;
    return config;
}

// Crates "Big" (1000 values) and "Small" (10) on active objects, "Hidden" (100) on an inactive one.
class RuntimeMemoryProfilerTest : public ::testing::Test {
protected:
    // The runtime is a member and so exists before this body creates objects in it. The order Big,
    // Small, Hidden matters, because the log tests and the snap test expect elements in order of
    // creation.
    explicit RuntimeMemoryProfilerTest(bool developerBuild = true) : test(Config(developerBuild)) {
        big = Add("Big", 1000);
        Add("Small", 10);
        Add("Hidden", 100)->gameObject()->SetActive(false);
    }
    Crate* Add(const std::string& name, size_t count) {
        auto* crate = Engine::GameObject::Create(name)->AddComponent<Crate>();
        crate->contents.reserve(count);
        return crate;
    }
    // Mirrors Crate::RuntimeMemorySize for a buffer reserved to exactly count values, so the two
    // formulas must change together.
    static int64_t Size(size_t count) { return static_cast<int64_t>(sizeof(Crate) + count * sizeof(int32_t)); }
    static std::string Short(int64_t size) { return RuntimeMemoryProfiler::GetFormatedSize(size, true); }

    Testing::TestRuntime test;
    Crate* big = nullptr;
};

TEST_F(RuntimeMemoryProfilerTest, SumsCountTheConcreteClassAndWhatItHoldsOverActiveOrAllObjects) {
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllActiveObjectsSize<Crate>(), Size(1000) + Size(10));
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllObjectsSize<Crate>(), Size(1000) + Size(10) + Size(100));
    const RuntimeMemoryProfiler::Filter<Crate> notBig = [](const Crate& crate) {
        return crate.gameObject()->GetName() != "Big";
    };
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllActiveObjectsSize<Crate>(notBig), Size(10));
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllObjectsSize<Crate>(notBig), Size(10) + Size(100));

    // A short name adds nothing to the class's size here. A name of 100 characters does, and with
    // its terminating null it needs at least 101 bytes more.
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Label>();
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllObjectsSize<Label>(), static_cast<int64_t>(sizeof(Label)));
    const std::string longName(100, 'n');
    label->SetName(longName);
    EXPECT_GE(RuntimeMemoryProfiler::GetAllObjectsSize<Label>(), static_cast<int64_t>(sizeof(Label) + 101));
}

TEST_F(RuntimeMemoryProfilerTest, LogsNameTheTypeAndEveryCountedElement) {
    std::string log;
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllActiveObjectsSize<Crate>(log, false), Size(1000) + Size(10));
    EXPECT_EQ(log, "Type: RuntimeMemoryProfilerTests.Crate has 2 elements\n"
                   "Element: Big " + std::to_string(Size(1000)) + "Bytes\n"
                   "Element: Small " + std::to_string(Size(10)) + "Bytes\n");

    // The string still holds the previous report, so the exact comparison also proves that a call
    // replaces the text instead of appending to it. Passing true switches the element sizes to the
    // short format.
    RuntimeMemoryProfiler::GetAllObjectsSize<Crate>(log, true);
    EXPECT_EQ(log, "Type: RuntimeMemoryProfilerTests.Crate has 3 elements\n"
                   "Element: Big " + Short(Size(1000)) + "\n"
                   "Element: Small " + Short(Size(10)) + "\n"
                   "Element: Hidden " + Short(Size(100)) + "\n");

    // Filtered: no count on the first line, only the accepted objects.
    const RuntimeMemoryProfiler::Filter<Crate> onlyHidden = [](const Crate& crate) {
        return crate.gameObject()->GetName() == "Hidden";
    };
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllObjectsSize<Crate>(onlyHidden, log, false), Size(100));
    EXPECT_EQ(log, "Type: RuntimeMemoryProfilerTests.Crate\nElement: Hidden " + std::to_string(Size(100)) + "Bytes\n");
    // The filter accepts only an inactive object, so the active sum is 0 and the log keeps just
    // its type line.
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllActiveObjectsSize<Crate>(onlyHidden, log, false), 0);
    EXPECT_EQ(log, "Type: RuntimeMemoryProfilerTests.Crate\n");

    // The full log gives active before all, for the counts and the sizes alike, and names the
    // class without its namespace.
    EXPECT_EQ(RuntimeMemoryProfiler::GetFullLogObject<Crate>(),
              "Type: Crate has 2/3 elements " + Short(Size(1000) + Size(10)) + "/" +
                  Short(Size(1000) + Size(10) + Size(100)));
}

TEST_F(RuntimeMemoryProfilerTest, ASnapTurnsInvalidWhenItsObjectIsDestroyed) {
    const auto snaps = RuntimeMemoryProfiler::GetAllObjectsSnap<Crate>();
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllActiveObjectsSnap<Crate>().size(), 2u);
    const auto& first = snaps.front();
    EXPECT_EQ(first.size, Size(1000));
    EXPECT_EQ(first.name(), "Big");
    EXPECT_EQ(first.ToString(),
              "Element named: Big of type: RuntimeMemoryProfilerTests.Crate has size: " + Short(Size(1000)));

    // No frame runs between the destruction and the checks, so the snap must notice it at once.
    // The other snaps taken in the same call stay valid.
    Engine::DestroyImmediate(big->gameObject());
    EXPECT_FALSE(first.isValid());
    EXPECT_EQ(first.name(), "unknown");
    EXPECT_EQ(first.ToString(), "No valid snap element");
    EXPECT_TRUE(snaps[1].isValid());
}

// Builds the same three crates with the developer flag off, so an empty answer can't come from an
// empty scene.
class PlayersBuildProfilerTest : public RuntimeMemoryProfilerTest {
protected:
    PlayersBuildProfilerTest() : RuntimeMemoryProfilerTest(false) {}
};

// Sums answer -1 here, which keeps them apart from the 0 of a search that matched nothing. The log
// string is still cleared of its old text.
TEST_F(PlayersBuildProfilerTest, EveryOperationAnswersNothingOutsideADeveloperBuild) {
    std::string log = "old";
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllActiveObjectsSize<Crate>(), -1);
    EXPECT_EQ(RuntimeMemoryProfiler::GetAllObjectsSize<Crate>(log, true), -1);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(RuntimeMemoryProfiler::GetAllObjectsSnap<Crate>().empty());
    EXPECT_EQ(RuntimeMemoryProfiler::GetFullLogObject<Crate>(), "");
}

TEST(FormatedSizeTest, ShortFormPicksTheUnitAboveOneHalfAndLongFormListsThemAll) {
    struct Case {
        int64_t size;
        bool shortForm;
        std::string expected;
    };
    // The step to the next unit comes strictly above one half: 512 bytes are exactly half a KB and
    // stay in bytes, while 513 / 1024 = 0.50098 gives ".501 KB". Numbers keep at most three
    // decimals and drop a leading zero, so in the long form 1536 bytes round to nothing in GB and
    // leave only " GB". The byte count has no thousands separators.
    const std::vector<Case> cases = {
        {0, true, "0 B"},
        {512, true, "512 B"},
        {513, true, ".501 KB"},
        {1536, true, "1.5 KB"},
        {1572864, true, "1.5 MB"},
        {1234567890, true, "1.15 GB"},
        {-5, true, "-5 B"},
        {2048000000, false, "1.907 GB, 1,953.125 MB, 2,000,000 KB, 2048000000 B"},
        {1536, false, " GB, .001 MB, 1.5 KB, 1536 B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuntimeMemoryProfiler::GetFormatedSize(c.size, c.shortForm), c.expected) << c.size;
    }
    // The 32-bit forms agree, the unsigned one beyond the signed range too.
    EXPECT_EQ(RuntimeMemoryProfiler::GetFormatedSize(int32_t{1536}, true), "1.5 KB");
    // 4294967295 / 1073741824 rounds to 4. Read as a signed 32-bit value it would be -1 and come
    // out in bytes.
    EXPECT_EQ(RuntimeMemoryProfiler::GetFormatedSize(uint32_t{4294967295u}, true), "4 GB");
}

} // namespace RuntimeMemoryProfilerTests
