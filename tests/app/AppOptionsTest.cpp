/*
 * Checks how a command line becomes an AppOptions, and how App::MakeConfig turns that into the
 * engine's RuntimeConfig. Parse fills the object passed to it and returns a value that tests false
 * on success and otherwise holds the message, so a good line is asserted with ASSERT_FALSE before
 * its fields are read. The environment supplies server addresses that the arguments leave out, and
 * the clock and time zone are judged on the finished config.
 */
#include "app/AppOptions.h"

#include "app/AppRunner.h"
#include "engine/time/UtcTime.h"

#include <cstdlib>
#include <gtest/gtest.h>

using App::AppOptions;

namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    AppOptions options;
    // The start moment is accepted here because --fast is given too; the same kind of option on
    // its own is among the refused lines below.
    auto error =
        AppOptions::Parse({"--headless", "--fast", "--frame-ms", "10", "--frames", "30", "--seconds", "2.5",
                           "--data-dir", "/tmp/x", "--server-url", "http://127.0.0.1:1/", "--room-server", "rooms.test:7420", "--seed", "42",
                           "--start-utc", "2030-05-06T07:08:09Z", "--time-zone", "Europe/Lisbon", "--digest", "/tmp/d", "--match", "3",
                           "--opened-from-notification", "retention.7d", "--ad-fill",
                           "--crosspromo-url", "http://127.0.0.1:2/jsonrpc", "--crosspromo-icons", "2"},
                          options);
    ASSERT_FALSE(error) << *error;
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.fast);
    // The option is in milliseconds and the field in seconds: 10 / 1000 = 0.01.
    EXPECT_DOUBLE_EQ(options.frameSeconds, 0.01);
    EXPECT_EQ(options.frames, 30);
    EXPECT_DOUBLE_EQ(*options.seconds, 2.5);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_EQ(options.serverUrl, "http://127.0.0.1:1/");
    EXPECT_EQ(options.roomServer, "rooms.test:7420");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.startUtc, Engine::ParseUtcTime("2030-05-06T07:08:09Z"));
    EXPECT_EQ(options.timeZone, "Europe/Lisbon");
    EXPECT_EQ(options.digestFile, "/tmp/d");
    EXPECT_EQ(options.match, 3);
    // Read through MakeConfig, so this also covers the hand-over from the options to the device
    // part of the config.
    EXPECT_EQ(App::MakeConfig(options).device.openedFromNotification, "retention.7d");
    EXPECT_TRUE(options.adFill);
    EXPECT_EQ(options.crosspromoUrl, "http://127.0.0.1:2/jsonrpc");
    EXPECT_EQ(options.crosspromoIcons, 2);
}

TEST(AppOptionsTest, RefusesBadCommandLines) {
    // Each entry breaks one rule: a value missing or empty, text after a number ("2s"), an unknown
    // option or zone, a day that does not exist (30 February), a start moment without --fast, a
    // room server lacking its host or port or using port 0. The icon count is refused at 0 and at
    // 4, while 2 passes above.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},        {"--frames", "x"},   {"--frames", "-1"},
        {"--seconds", "2s"}, {"--frame-ms", "0"}, {"--what"},
        {"--fast", "--start-utc", "2026-02-30T00:00:00Z"}, {"--start-utc", "2026-01-01T00:00:00Z"},
        {"--time-zone", "Mars/Olympus_Mons"}, {"--match"}, {"--match", "-1"}, {"--match", "first"},
        {"--room-server", "rooms.test"}, {"--room-server", "rooms.test:0"},
        {"--room-server", ":7420"}, {"--opened-from-notification"}, {"--opened-from-notification", ""},
        {"--crosspromo-icons", "0"}, {"--crosspromo-icons", "4"}, {"--crosspromo-url"},
    };
    for (const auto& args : bad) {
        // A new object for each line keeps whatever a refused parse left behind out of the next
        // one.
        AppOptions options;
        EXPECT_TRUE(AppOptions::Parse(args, options)) << args[0];
    }
}

TEST(AppOptionsTest, ServerAddressesFallBackToTheEnvironment) {
    // The last argument, 1, replaces a value the variable may already have, so the outcome does
    // not depend on the shell that started the tests.
    setenv("GAME_SERVER_URL", "http://env.example/", 1);
    setenv("ROOM_SERVER_ADDRESS", "rooms.env:7000", 1);
    setenv("CROSSPROMO_URL", "http://promo.env/jsonrpc", 1);
    AppOptions fromEnv, fromFlag;
    AppOptions::Parse({}, fromEnv);
    AppOptions::Parse({"--server-url", "http://flag.example/", "--room-server", "rooms.flag:7001"}, fromFlag);
    // The variables belong to the whole process, so they are removed before any check; tests that
    // run later in it would otherwise parse with these addresses. The checks read what Parse has
    // already stored.
    unsetenv("GAME_SERVER_URL");
    unsetenv("ROOM_SERVER_ADDRESS");
    unsetenv("CROSSPROMO_URL");
    EXPECT_EQ(fromEnv.crosspromoUrl, "http://promo.env/jsonrpc");
    EXPECT_EQ(fromEnv.serverUrl, "http://env.example/");
    EXPECT_EQ(fromFlag.serverUrl, "http://flag.example/");
    EXPECT_EQ(fromEnv.roomServer, "rooms.env:7000");
    EXPECT_EQ(fromFlag.roomServer, "rooms.flag:7001");
}

// A fast run starts its clock at a fixed moment in UTC unless told otherwise; a normal run keeps
// the device's clock and zone.
TEST(AppOptionsTest, FastRunsStartAtAFixedMomentInAFixedZone) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> startUtc; // none: the device's clock
        std::string zone;
    };
    // The last case shows that a zone may be chosen without --fast: the zone changes while the
    // clock stays the device's.
    for (const Case& c : {Case{{"--fast"}, "2026-01-01T00:00:00Z", "UTC"},
                          Case{{"--fast", "--start-utc", "2031-02-03T04:05:06Z", "--time-zone", "Asia/Tokyo"},
                               "2031-02-03T04:05:06Z", "Asia/Tokyo"},
                          Case{{}, std::nullopt, ""}, Case{{"--time-zone", "Europe/Warsaw"}, std::nullopt, "Europe/Warsaw"}}) {
        AppOptions options;
        ASSERT_FALSE(AppOptions::Parse(c.args, options));
        Engine::RuntimeConfig config = App::MakeConfig(options);
        EXPECT_EQ(config.timeZone, c.zone);
        // The cast gives null for any other kind of clock, which is how a fixed start is told from
        // the device's time.
        auto manual = std::dynamic_pointer_cast<Engine::ManualClock>(config.clock);
        if (c.startUtc) {
            ASSERT_TRUE(manual);
            EXPECT_EQ(manual->UtcNow(), Engine::ParseUtcTime(*c.startUtc));
        } else {
            EXPECT_FALSE(manual);
        }
    }
}

} // namespace
