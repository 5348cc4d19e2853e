/*
 * Feeds reply texts to the two parsers and checks the campaign they give or the failure they
 * report. One helper writes the JSON of a campaign with a chosen enabled flag and duration, and
 * the tests wrap it in a whole reply. The single form reads the result as one campaign, while the
 * batch form reads it as a list and takes an index.
 */
#include "ads/crosspromo/CrosspromoDefinition.h"
#include "ads/crosspromo/MultiCrosspromoDefinition.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A campaign parsed from the server's reply: each member in its text form, a duration read as a
// whole or fractional number, and every fault (an error, a missing member, a disabled campaign)
// giving no campaign.
namespace CrosspromoDefinitionTests {

using Common::Managers::CrosspromoDefinition;
using Common::Managers::MultiCrosspromoDefinition;

// Both arguments are pasted in as raw JSON, so the caller decides the kind: false gives the
// literal, and "false" with its own quotes gives a text. An empty duration leaves the member out
// altogether.
std::string Campaign(const std::string& enabled, const std::string& duration) {
    std::string text = R"({"enabled": )" + enabled +
                       R"(, "imageUrl": "http://p.test/a.png", "hrefUrl": "games.example.org/a", "campaignId": "a",
                          "bannerId": 1001)";
    if (!duration.empty()) {
        text += R"(, "duration": )" + duration;
    }
    return text + "}";
}

TEST(CrosspromoDefinitionTest, AViewReplyGivesOneCampaignOrNone) {
    struct Case {
        const char* name;
        std::string reply;
        std::optional<float> duration; // none: no campaign
    };
    // Only the text "false" disables a campaign; the literal false has another text form and lets
    // it through. A duration may be a number or a text, and the comma in "1,200" is skipped,
    // giving 1200. An error member wins even when a usable result stands beside it.
    const std::vector<Case> cases = {
        {"the text false switches it off", R"({"result": )" + Campaign(R"("false")", "30") + "}", std::nullopt},
        {"the literal false does not", R"({"result": )" + Campaign("false", "30") + "}", 30.0f},
        {"a fractional duration", R"({"result": )" + Campaign(R"("true")", R"("7.5")") + "}", 7.5f},
        {"a duration with a group separator", R"({"result": )" + Campaign("true", R"("1,200")") + "}", 1200.0f},
        {"no duration", R"({"result": )" + Campaign("true", "") + "}", std::nullopt},
        {"a duration that is no number", R"({"result": )" + Campaign("true", R"("soon")") + "}", std::nullopt},
        {"a member of the wrong kind", R"({"result": )" + Campaign("true", "[1]") + "}", std::nullopt},
        {"an error", R"({"error": {"code": -32602, "message": "no"}, "result": )" + Campaign("true", "1") + "}",
         std::nullopt},
        {"no result", R"({"id": "foo"})", std::nullopt},
        {"not JSON", "<html>", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CrosspromoDefinition> definition;
        const bool parsed = CrosspromoDefinition::TryParseFromJSON(c.reply, definition);
        // These two are assertions because the block below reads both the expected duration and
        // the definition, and either may be empty when parsing fails.
        ASSERT_EQ(parsed, c.duration.has_value());
        ASSERT_EQ(definition != nullptr, parsed);
        if (parsed) {
            EXPECT_FLOAT_EQ(definition->duration, *c.duration);
            // The reply holds the number 1001, and the definition keeps it as text.
            EXPECT_EQ(definition->bannerId, "1001");
            EXPECT_EQ(definition->clickUrl, "games.example.org/a");
            EXPECT_EQ(definition->textureUrl, "http://p.test/a.png");
            // Valid once it has a picture.
            EXPECT_FALSE(definition->IsValid());
            // An animated campaign counts as valid without a texture, since its picture is fetched
            // later by the icon.
            definition->isGif = true;
            EXPECT_TRUE(definition->IsValid());
            // Only the beginning is compared, up to where the duration is written.
            EXPECT_EQ(definition->ToString().rfind(" url: games.example.org/a duration: ", 0), 0u);
        }
    }
}

TEST(CrosspromoDefinitionTest, ABatchReplyIsReadByIndexAndItsFaultsAreWarnedOnce) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    // The list has an enabled campaign at index 0 and a disabled one at index 1; index 2 is past
    // its end.
    const std::string reply =
        R"({"result": [)" + Campaign("true", "5") + "," + Campaign(R"("false")", "5") + "]}";
    std::shared_ptr<MultiCrosspromoDefinition> definition;
    EXPECT_TRUE(MultiCrosspromoDefinition::TryParseFromJSON(reply, definition, 0));
    EXPECT_FLOAT_EQ(definition->duration, 5);
    // A disabled campaign is no fault of the reply.
    EXPECT_FALSE(MultiCrosspromoDefinition::TryParseFromJSON(reply, definition, 1));
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
    EXPECT_FALSE(MultiCrosspromoDefinition::TryParseFromJSON(reply, definition, 2));
    EXPECT_FALSE(MultiCrosspromoDefinition::TryParseFromJSON(R"({"error": {"code": -32601, "message": "no method"}})",
                                                             definition, 0));
    // The pointer held campaign 0 after the first call, so a failed parse clears it and does not
    // leave the earlier campaign in place.
    EXPECT_EQ(definition, nullptr);
    // Exactly two warnings: one for the index past the end and one for the error reply. The line
    // breaks in the second are a backslash followed by n, not real ones.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Crosspromo parse exception: the result holds no campaign 2",
                                        // The server's text on one escaped line.
                                        "Crosspromo parse exception: Crosspromo response error:\\n"
                                        "code --> -32601\\nmessage --> no method"}));
}

} // namespace CrosspromoDefinitionTests
