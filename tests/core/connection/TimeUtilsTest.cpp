/*
 * Checks the server clock: the first reading of the time starts a request, and until a valid
 * number arrives the device clock is returned. After that the one server reading is carried
 * forward by elapsed real time without asking again. The fake client delivers replies when a frame
 * runs, so the tests can step through failures one attempt at a time. The last test covers the
 * countdown texts, which need no runtime.
 */
#include "core/connection/TimeUtils.h"

#include "tests/core/support/ConnectionServices.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Testing::FakeHttpClient;

constexpr const char* timeUrl = "http://game.test/Time/GetTime";

// The device clock of the manual clock at the start: 2026-01-01 00:00:00 UTC.
double DeviceStart() {
    return std::chrono::duration<double>(Engine::ManualClock::DefaultStart().time_since_epoch()).count();
}

class TimeUtilsTest : public ::testing::Test {
protected:
    static Engine::RuntimeConfig Config() {
        Engine::RuntimeConfig config;
        config.persistentPreferences = false;
        config.serverUrl = "http://game.test/";
        return config;
    }
    // Hands the client to the runtime and returns a raw pointer to it, which is valid as long as
    // the runtime keeps that client.
    static FakeHttpClient* Install(Testing::TestRuntime& test) {
        auto client = std::make_unique<FakeHttpClient>();
        FakeHttpClient* raw = client.get();
        test.runtime().SetHttpClient(std::move(client));
        return raw;
    }
    size_t TimeFailures() const {
        size_t count = 0;
        for (const std::string& text : log.Texts(Engine::LogLevel::Error)) {
            count += text == "Time FAILED";
        }
        return count;
    }

    Testing::TestRuntime test{Config()};
    // The fake client is installed before the services are built, so that their requests go to it
    // from the start.
    FakeHttpClient* http = Install(test);
    Testing::LogCapture log;
    CoreTesting::ConnectionServices services = CoreTesting::BuildConnectionServices();
};

TEST_F(TimeUtilsTest, OneServerReadingIsAdvancedByRealTime) {
    http->SetReply(timeUrl, FakeHttpClient::Reply("1700000000.5"));
    EXPECT_NEAR(TimeUtils::Now(), DeviceStart(), 1e-3); // before the answer: the device clock
    test.Frame();
    EXPECT_NEAR(TimeUtils::Now(), 1700000000.5, 1e-3);
    // Real time moves the server clock; the device's wall clock does not.
    test.clock().SetUtc(Engine::ManualClock::DefaultStart() + std::chrono::hours(1000));
    // Ten seconds of real time move the result from 1700000000.5 to 1700000010.5, although the
    // wall clock has just jumped by 1000 hours.
    test.clock().Advance(10);
    EXPECT_NEAR(TimeUtils::Now(), 1700000010.5, 1e-3);
    test.Frame(1);
    EXPECT_NEAR(TimeUtils::Now(), 1700000011.5, 1e-3);
    EXPECT_EQ(http->requests().size(), 1u);
}

TEST_F(TimeUtilsTest, OfflineReadsRunOneRequestChainAtATime) {
    http->SetReply(timeUrl, FakeHttpClient::TransportFailure());
    // Each frame delivers one failed attempt and sends the next; reads in between start nothing.
    for (int frame = 0; frame < 5; ++frame) {
        for (int read = 0; read < 10; ++read) {
            TimeUtils::Now();
        }
        // The first read of frame 0 sends attempt 1, and each later attempt is sent by the frame
        // before it. Ten reads per frame add nothing, so the count is frame + 1.
        EXPECT_EQ(http->requests().size(), static_cast<size_t>(frame + 1));
        test.Frame();
    }
    EXPECT_EQ(TimeFailures(), 5u);
    EXPECT_EQ(http->pendingCount(), 0u);
    // The chain has ended: the next read starts a new one.
    EXPECT_NEAR(TimeUtils::Now(), DeviceStart() + 5.0 / 60.0, 1e-3);
    EXPECT_EQ(http->requests().size(), 6u);
    TimeUtils::Now();
    EXPECT_EQ(http->requests().size(), 6u);
}

TEST_F(TimeUtilsTest, AReplyThatIsNoNumberLeavesTheDeviceClock) {
    // None of these may be accepted: "12:30" begins with a number and "nan" is one that common
    // parsers read, yet both must count as failures.
    const char* replies[] = {"", "soon", "12:30", "nan"};
    for (size_t i = 0; i < std::size(replies); ++i) {
        http->QueueReply(timeUrl, FakeHttpClient::Reply(replies[i]));
        // Each failed reply ends its chain, so this read starts the next one.
        EXPECT_NEAR(TimeUtils::Now(), DeviceStart() + i / 60.0, 1e-3) << replies[i];
        ASSERT_EQ(http->requests().size(), i + 1) << replies[i];
        test.Frame();
        EXPECT_EQ(TimeFailures(), i + 1) << replies[i];
    }
    EXPECT_NEAR(TimeUtils::Now(), DeviceStart() + 4 / 60.0, 1e-3);
}

TEST(TimeUtilsTimeStringTest, CountdownTexts) {
    // The two largest units are shown: 86400 + 3600 + 60 + 1 seconds give "1D:01H" and drop the
    // rest. Days are not padded, the other units have two digits, and fractions and negative times
    // end at "00S".
    const std::pair<double, std::string> cases[] = {
        {86400 + 3600 + 60 + 1, "1D:01H"},
        {12 * 86400 + 5 * 3600, "12D:05H"},
        {3600 + 2 * 60 + 5, "01H:02M"},
        {125, "02M:05S"},
        {7, "07S"},
        {0.4, "00S"},
        {0, "00S"},
        {-5, "00S"},
        {-3725, "00S"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeUtils::GetTimeString(seconds), text) << seconds;
    }
}

} // namespace
