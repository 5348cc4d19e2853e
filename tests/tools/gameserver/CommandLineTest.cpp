/*
 * Checks that CommandLine::Parse fills the options from a list of arguments and returns an error
 * text for a mistake, or an empty optional when all is well.
 */
#include "tools/gameserver/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Tools::GameServer::CommandLine;

TEST(CommandLineTest, OptionsAreReadAndMistakesNamed) {
    CommandLine line;
    // EXPECT_FALSE means that no error came back. Port 0 is the lower end of the accepted range.
    EXPECT_FALSE(CommandLine::Parse({"--address", "0.0.0.0", "--port", "0", "--data", "d.sqlite", "--settings", "s.json",
                                     "--public-url", "http://game.example/"},
                                    line));
    EXPECT_EQ(line.options.address, "0.0.0.0");
    EXPECT_EQ(line.options.port, 0);
    EXPECT_EQ(line.options.dataFile, "d.sqlite");
    EXPECT_EQ(line.options.settingsFile, "s.json");
    EXPECT_EQ(line.options.publicUrl, "http://game.example/");

    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--port", "65536"}, "--port needs a number from 0 to 65535, not '65536'"},
        {{"--port", "80x"}, "--port needs a number from 0 to 65535, not '80x'"},
        {{"--data"}, "--data needs a value"},
        {{"--verbose"}, "unknown option --verbose"},
    };
    for (const Case& c : cases) {
        CommandLine other;
        // With value_or a mistake that goes unnoticed shows up as "accepted" next to the expected
        // message, instead of reading an empty optional.
        EXPECT_EQ(CommandLine::Parse(c.arguments, other).value_or("accepted"), c.error);
    }
    CommandLine defaults;
    EXPECT_FALSE(CommandLine::Parse({}, defaults));
    EXPECT_EQ(defaults.options.address, "127.0.0.1");
}

} // namespace
