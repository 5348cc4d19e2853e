/*
 * Checks percent-escaping in both directions, then a whole form body built with the same rules.
 */
#include "engine/net/UrlEscape.h"

#include "engine/net/WWWForm.h"

#include <gtest/gtest.h>
#include <string>

using namespace Engine;

namespace {

struct EscapeCase {
    std::string text;
    std::string escaped;
};

TEST(UrlEscapeTest, EscapesAllButUnreservedAndRoundTrips) {
    const EscapeCase cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"x y", "x%20y"},
        {"a&b=c", "a%26b%3Dc"},
        {"100%", "100%25"},
        {"1+1/2?#", "1%2B1%2F2%3F%23"},
        {"Grüße", "Gr%C3%BC%C3%9Fe"},
        {"line\nnext", "line%0Anext"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeURL(c.text), c.escaped) << c.text;
        // The round trip needs the plus escaped as %2B, since UnEscapeURL reads a bare one as a
        // space: 1+1 would come back as 1 1.
        EXPECT_EQ(UnEscapeURL(c.escaped), c.text) << c.escaped;
    }
}

TEST(UrlEscapeTest, UnescapeTakesPlusAsSpaceAndKeepsBrokenSequences) {
    EXPECT_EQ(UnEscapeURL("a+b"), "a b");
    EXPECT_EQ(UnEscapeURL("%c3%a9"), "é");
    // A percent sign without two hex digits after it stays as text: zz is not hex, and %4 has one
    // digit.
    EXPECT_EQ(UnEscapeURL("%zz%4"), "%zz%4");
    EXPECT_EQ(UnEscapeURL("50%"), "50%");
}

TEST(WWWFormTest, BodyKeepsFieldOrderAndEscapesNamesAndValues) {
    WWWForm form;
    form.AddField("playerId", "p 1");
    form.AddField("data", "a&b=c d");
    form.AddField("näme", "Grüße");
    form.AddField("count", 5);
    form.AddField("empty", "");
    ASSERT_EQ(form.fields().size(), 5u);
    EXPECT_EQ(form.fields()[3], (std::pair<std::string, std::string>{"count", "5"}));
    // An empty value still keeps its name and equals sign.
    EXPECT_EQ(form.EncodedBody(),
              "playerId=p%201&data=a%26b%3Dc%20d&n%C3%A4me=Gr%C3%BC%C3%9Fe&count=5&empty=");
}

} // namespace
