/*
 * Checks the two steps that turn request bytes into text: decoding forms and percent escapes, and
 * telling well-formed UTF-8 from byte sequences that only resemble it.
 */
#include "tools/gameserver/FormDecoding.h"
#include "tools/gameserver/Utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace Tools::GameServer;

TEST(RequestDecodingTest, FormsDecodeInOrderWithPlusAsBlankAndStrayPercentKept) {
    // An empty part between two & signs gives no pair, a name without = gets an empty value, and a
    // repeated name stays twice.
    EXPECT_EQ(DecodeForm("a=1&b=x+y%20z&&c&a=2&d=%zz%4"),
              (Pairs{{"a", "1"}, {"b", "x y z"}, {"c", ""}, {"a", "2"}, {"d", "%zz%4"}}));
    EXPECT_EQ(DecodeUrlText("%C5%BC%c3%b3%41"), "żóA");
    EXPECT_TRUE(DecodeForm("").empty());
}

TEST(RequestDecodingTest, OnlyWellFormedUtf8Passes) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The text with a nul gives its length of 10, since the string would otherwise end at that
    // byte.
    const Case cases[] = {
        {"plain", true},
        {"żółw ✓ 𝄞", true},
        {std::string("nul\0inside", 10), true},
        {"\xff", false},
        {"\xc3", false},             // cut short
        {"\xc0\xaf", false},         // overlong "/"
        {"\xe0\x80\xaf", false},     // overlong, three bytes
        {"\xed\xa0\x80", false},     // a surrogate
        {"\xf4\x90\x80\x80", false}, // above U+10FFFF
        {"\xe2\x28\xa1", false},     // a bad continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsUtf8(c.text), c.valid) << c.text;
    }
}

} // namespace
