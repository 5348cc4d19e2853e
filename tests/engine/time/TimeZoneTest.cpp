/*
 * Checks how UTC texts become instants and how instants become local time in named zones. The
 * tests feed texts through ParseUtcTime and compare the std::tm that a zone gives back, with day,
 * year and summer time changes among the cases. The last test goes through a whole runtime, whose
 * manual clock and configured zone together decide what LocalNow answers.
 */
#include "engine/time/TimeZone.h"

#include "engine/time/Time.h"
#include "engine/time/UtcTime.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using Engine::ParseUtcTime;
using Engine::TimeZone;
using std::chrono::system_clock;

// A text that fails to parse marks the test as failed but yields the epoch, so the caller can
// carry on without reading an empty optional.
system_clock::time_point Utc(const char* text) {
    auto moment = ParseUtcTime(text);
    EXPECT_TRUE(moment) << text;
    return moment.value_or(system_clock::time_point());
}

TEST(TimeZoneTest, NamedZonesGiveTheirLocalTimeWithSummerTime) {
    struct Case {
        const char* zone;
        const char* utc;
        int year, month, day, hour, minute, weekday;
        bool summer;
        long offset;
    };
    // Expected values follow std::tm: years since 1900, months from 0, weekdays from Sunday as 0.
    // So 126, 6 is July 2026. The winter Warsaw case crosses midnight: 23:10 UTC plus 3600 s is
    // 00:10 on Friday the 16th. New York goes the other way: 03:00 minus 5 hours is 22:00 on 31
    // December of the year before.
    for (const Case& c : {
             Case{"UTC", "1970-01-01T00:00:00Z", 70, 0, 1, 0, 0, 4, false, 0},
             Case{"Europe/Warsaw", "2026-07-01T12:30:00Z", 126, 6, 1, 14, 30, 3, true, 7200},
             Case{"Europe/Warsaw", "2026-01-15T23:10:05Z", 126, 0, 16, 0, 10, 5, false, 3600},
             Case{"America/New_York", "2026-01-01T03:00:00Z", 125, 11, 31, 22, 0, 3, false, -18000},
             Case{"Asia/Kolkata", "2026-03-01T00:00:00Z", 126, 2, 1, 5, 30, 0, false, 19800},
         }) {
        auto zone = TimeZone::Named(c.zone);
        // Must be fatal, because the zone is dereferenced next.
        ASSERT_TRUE(zone) << c.zone;
        std::tm local = zone->ToLocal(Utc(c.utc));
        EXPECT_EQ(local.tm_year, c.year) << c.zone << " " << c.utc;
        EXPECT_EQ(local.tm_mon, c.month) << c.zone << " " << c.utc;
        EXPECT_EQ(local.tm_mday, c.day) << c.zone << " " << c.utc;
        EXPECT_EQ(local.tm_hour, c.hour) << c.zone << " " << c.utc;
        EXPECT_EQ(local.tm_min, c.minute) << c.zone << " " << c.utc;
        EXPECT_EQ(local.tm_wday, c.weekday) << c.zone << " " << c.utc;
        EXPECT_EQ(local.tm_isdst, c.summer ? 1 : 0) << c.zone << " " << c.utc;
        EXPECT_EQ(local.tm_gmtoff, c.offset) << c.zone << " " << c.utc;
    }
    // An unknown name gives an empty result here rather than an exception; the runtime is what
    // throws for it, as the last test shows.
    EXPECT_FALSE(TimeZone::Named("Mars/Olympus_Mons"));
    EXPECT_FALSE(TimeZone::Named(""));
}

TEST(TimeZoneTest, UtcTextsParseStrictly) {
    EXPECT_EQ(Utc("2026-01-01T00:00:00Z"), Engine::ManualClock::DefaultStart());
    EXPECT_EQ(Utc("2026-01-01T00:00:01"), Engine::ManualClock::DefaultStart() + std::chrono::seconds(1));
    // The final Z may be left out, as above, but a date alone, month 13, a doubled Z, a space in
    // place of the T and a numeric offset are all refused.
    for (const char* bad : {"", "2026-01-01", "2026-13-01T00:00:00Z", "2026-01-01T00:00:00ZZ", "2026-01-01 00:00:00",
                            "2026-01-01T00:00:00+01:00", "yesterday"}) {
        EXPECT_FALSE(ParseUtcTime(bad)) << bad;
    }
}

// The run's local time reads its clock in its zone; an unknown zone stops the runtime at once.
TEST(TimeZoneTest, TheRuntimeReadsLocalTimeInItsZone) {
    Engine::RuntimeConfig config;
    config.timeZone = "Asia/Tokyo";
    Testing::TestRuntime test(config);
    // Tokyo is 9 hours ahead, so 20:00 on 31 January becomes 05:00 on 1 February, which std::tm
    // counts as month 1.
    test.clock().SetUtc(Utc("2026-01-31T20:00:00Z"));
    std::tm local = Engine::Time::LocalNow();
    EXPECT_EQ(local.tm_mon, 1);
    EXPECT_EQ(local.tm_mday, 1);
    EXPECT_EQ(local.tm_hour, 5);
    EXPECT_EQ(test.runtime().timeZone().name(), "Asia/Tokyo");

    Engine::RuntimeConfig unknown;
    unknown.persistentPreferences = false;
    unknown.timeZone = "Nowhere/Special";
    // The constructor itself must throw, before any local time is asked for.
    EXPECT_THROW(Engine::Runtime runtime(unknown), std::invalid_argument);
}

} // namespace
