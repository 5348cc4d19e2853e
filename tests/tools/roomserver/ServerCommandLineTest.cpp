/*
 * Passes argument lists to ParseServerCommandLine and checks both ways it can answer: a parsed
 * line holding the options, log level and stats flag, or an empty result with the reason written
 * to the caller's error string. One test reads back accepted values and two defaults, the other
 * expects the exact message for refused input.
 */
#include "tools/roomserver/ServerCommandLine.h"

#include <gtest/gtest.h>

using namespace Tools::Rooms;

TEST(ServerCommandLine, OptionsSetTheServersValues) {
    std::string error;
    auto line =
        ParseServerCommandLine({"--address", "0.0.0.0", "--port", "0", "--max-clients", "10000",
                                "--max-rooms", "5000", "--max-players", "4", "--peers-per-address", "4095",
                                "--timeout", "2.5", "--max-ttl", "60000", "--max-empty-ttl", "5000",
                                "--rooms-per-address", "100", "--creations-per-address", "2.5", "--half-open-ms",
                                "2000", "--half-open-per-address", "2", "--log-level", "debug", "--stats"},
                               error);
    // Stops the test if parsing failed, since the lines below dereference the result.
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->options.address, "0.0.0.0");
    EXPECT_EQ(line->options.port, 0);
    EXPECT_EQ(line->options.maxClients, 10000u);
    EXPECT_EQ(line->options.maxRooms, 5000u);
    EXPECT_EQ(line->options.maxPlayers, 4u);
    EXPECT_EQ(line->options.peersPerAddress, 4095u);
    // The option is given in seconds and kept in milliseconds: 2.5 becomes 2500.
    EXPECT_EQ(line->options.timeoutMs, 2500u);
    EXPECT_EQ(line->options.maxTtlMs, 60000u);
    EXPECT_EQ(line->options.maxEmptyRoomTtlMs, 5000u);
    EXPECT_EQ(line->options.roomsPerAddress, 100u);
    EXPECT_EQ(line->options.creationsPerAddressSecond, 2.5);
    EXPECT_EQ(line->options.halfOpenMs, 2000u);
    EXPECT_EQ(line->options.halfOpenPerAddress, 2u);
    EXPECT_EQ(line->logLevel, ServerLogLevel::Debug);
    EXPECT_TRUE(line->stats);

    auto defaults = ParseServerCommandLine({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->options.address, "127.0.0.1") << "loopback unless told otherwise";
    EXPECT_FALSE(defaults->stats);
}

TEST(ServerCommandLine, BadOptionsAreNamed) {
    // 4096 peers per address is refused while the test above has 4095 accepted, so the limit lies
    // between them. "12ab" shows that leading digits are not enough: the whole value must be a
    // number.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--port", "70000"}, "bad value for --port: 70000"},
        {{"--port", "12ab"}, "bad value for --port: 12ab"},
        {{"--max-players", "17"}, "bad value for --max-players: 17"},
        {{"--peers-per-address", "4096"}, "bad value for --peers-per-address: 4096"},
        {{"--timeout", "0"}, "bad value for --timeout: 0"},
        {{"--log-level", "loud"}, "bad value for --log-level: loud"},
        {{"--port"}, "--port needs a value"},
        {{"--bogus", "1"}, "unknown option --bogus"},
        {{"stray"}, "unknown argument stray"},
    };
    for (const auto& [arguments, message] : cases) {
        // Fresh for each case, so a message left by the previous one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(ParseServerCommandLine(arguments, error)) << message;
        EXPECT_EQ(error, message);
    }
}
