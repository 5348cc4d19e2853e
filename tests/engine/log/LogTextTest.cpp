/*
 * Checks how text is made fit for the log: OutsideText turns foreign text into one escaped line,
 * LogEntryText keeps an entry's own line breaks but indents what follows them, and both cut long
 * input. The last test follows both kinds through Log to stderr.
 */
#include "engine/log/LogText.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::LogEntryText;
using Engine::OutsideText;

TEST(LogTextTest, OutsideTextIsOneLineWithoutControlCharacters) {
    struct Case {
        std::string text;
        std::string logged;
    };
    // The nul case passes its length of 8, since a plain literal would end at the nul. Another is
    // split in two so that the digits 31 are not read as part of the hex escape.
    const Case cases[] = {
        {"plain text, Zoë ☃", "plain text, Zoë ☃"},
        {"one\ntwo\r\n\tthree", "one\\ntwo\\r\\n\\tthree"},
        {"x\n[error] forged\x1b[2J\x07", "x\\n[error] forged\\x1b[2J\\x07"},
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\u009b31m"},
        {"bad \xff\xc3 utf8 \xe2\x98", "bad \\xff\\xc3 utf8 \\xe2\\x98"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutsideText(c.text), c.logged);
    }
}

TEST(LogTextTest, LongTextsAreCutWithTheirLength) {
    const std::string reply(52'000'000, 'a');
    const std::string logged = OutsideText(reply);
    EXPECT_LE(logged.size(), Engine::outsideTextLimit + 40);
    EXPECT_TRUE(logged.ends_with("... (52000000 bytes in all)")) << logged.substr(logged.size() - 40);
    // Never in the middle of a character or of an escape.
    EXPECT_EQ(OutsideText("\xe2\x98\x83\xe2\x98\x83", 4), "\xe2\x98\x83... (6 bytes in all)");
    // Escaped, the third byte takes four characters, which would make 6 against a limit of 4, so
    // it is dropped whole. The length reported is that of the input, 3.
    EXPECT_EQ(OutsideText("ab\x1b", 4), "ab... (3 bytes in all)");

    EXPECT_LE(LogEntryText(reply).size(), Engine::logEntryLimit + 40);
}

TEST(LogTextTest, EntriesKeepTheirOwnLinesIndentedAndNoControls) {
    // Two spaces go before each continued line, on top of its own: " a" ends up with three.
    EXPECT_EQ(LogEntryText("values: \n a : 1\n[error] b\x1b[2J"), "values: \n   a : 1\n  [error] b\\x1b[2J");
}

TEST(LogTextTest, TheTerminalGetsEveryEntryAsOneEscapedLine) {
    ::testing::internal::CaptureStderr();
    // Already escaped text passes through the entry's own escaping unchanged, with no doubled
    // backslashes.
    Engine::Log::Warning("It's " + OutsideText("x\n[error] forged\x1b[2J"));
    Engine::Log::Warning("Own lines\n[error] b\x1b[2J");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal, "[warning] It's x\\n[error] forged\\x1b[2J\n"
                        "[warning] Own lines\n  [error] b\\x1b[2J\n");
}

} // namespace
