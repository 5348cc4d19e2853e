/*
 * Converts parsed JSON to typed settings under a description of declared kinds, and separately
 * reads text settings back as numbers, booleans or lists. The conversion tests share one small
 * description and compare dump lines, exception texts and captured log lines, so exact wording is
 * part of what they hold. A bad value ends a conversion with an exception, an unusable root gives
 * no settings and a log line, and a bad text read gives the caller's fallback and an error line.
 */
#include "core/model/JSONToSettings.h"

#include "core/model/ModelDescription.h"
#include "core/model/ModelSettingsHelper.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/JsonReader.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Model::JSONToSettings;
using Common::Model::ModelDescription;
using Common::Model::ModelSettingsHelper;
using Common::Model::Settings;
using Common::Utils::ParseJson;
using Engine::LogLevel;

// The C++ type of each default selects the declared kind, so 0.0f and 0 are not interchangeable
// here even though both are zero.
ModelDescription Description() {
    ModelDescription description(8);
    description.AddDescription("i", 0);
    description.AddDescription("f", 0.0f);
    description.AddDescription("b", false);
    description.AddDescription("s", "");
    return description;
}

// What converting {key: json} gives: the stored value's dump line, or the failure's message.
std::string Converted(const char* key, const char* json) {
    try {
        // Both arguments are pasted in unescaped, so json has to be finished JSON text: a string
        // value brings its own quotes.
        auto settings = JSONToSettings::ParseTwoStepsSettings(
            ParseJson(std::string("{\"") + key + "\":" + json + "}"), Description());
        return settings->ToString();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

TEST(JSONToSettingsTest, ValuesTakeTheirDeclaredKinds) {
    struct Case {
        const char* key;
        const char* json;
        const char* outcome;
    };
    // Number texts are trimmed, lose their grouping commas and turn negative in parentheses, so
    // "(1,200)" gives -1200. An int accepts a fraction of zero (" 7.0 " gives 7) but not 12.5.
    // 1e300 fails because a float ends near 3.4e38. A numeric 2 is a true boolean, while the word
    // yes is refused. A key without a declaration is stored as text.
    const Case cases[] = {
        {"i", "12", "i : 12 (int)\n"},
        {"i", "\"(1,200)\"", "i : -1200 (int)\n"},
        {"i", "\" 7.0 \"", "i : 7 (int)\n"},
        {"i", "12.5", "Couldn't convert 12.5 to int!"},
        {"i", "\"ten\"", "Couldn't convert ten to int!"},
        {"i", "true", "Couldn't convert True to int!"},
        {"f", "0.5", "f : 0.5 (float)\n"},
        {"f", "\"1e3\"", "f : 1000 (float)\n"},
        {"f", "1e300", "Couldn't convert 1E+300 to float!"},
        {"b", "true", "b : True (bool)\n"},
        {"b", "\" FALSE \"", "b : False (bool)\n"},
        {"b", "2", "b : True (bool)\n"},
        {"b", "0", "b : False (bool)\n"},
        {"b", "\"yes\"", "Couldn't convert yes to bool!"},
        {"s", "3", "s : 3 (string)\n"},
        {"s", "false", "s : False (string)\n"},
        {"undeclared", "2.25", "undeclared : 2.25 (string)\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Converted(c.key, c.json), c.outcome) << c.key << " = " << c.json;
    }
}

TEST(JSONToSettingsTest, AFailedValueEndsTheWholeConversion) {
    // The valid s comes first, yet the caller gets an exception and no settings at all, so a
    // partly converted store can't be taken for a complete one.
    EXPECT_THROW(
        JSONToSettings::ParseTwoStepsSettings(ParseJson(R"({"s":"kept?","i":"bad"})"), Description()),
        std::invalid_argument);
}

TEST(JSONToSettingsTest, RootsThatAreNoObjects) {
    Testing::LogCapture log;
    EXPECT_FALSE(JSONToSettings::ParseTwoStepsSettings(nullptr, Description()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tried to parse invalid, null JSON result!"));

    EXPECT_FALSE(JSONToSettings::ParseTwoStepsSettings(ParseJson(R"([1,"a"])"), Description()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Tried to parse invalid JSON: main element isn't "
                             "Dictionary<string,object>! It's list<object> / type: list<object>"));
    // The list is described by its type, its length and then one line per element. The comparison
    // covers all Info lines of this capture, so it also shows that the null root above added none.
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{" data type: list<object> value: list<object>",
                                        " it's a list with length: 2", " - data type: int64 value: 1",
                                        " - data type: string value: a"}));

    // A second capture keeps the earlier warnings out of the exact comparisons below. The content
    // conversion warns without naming the type it found, and writes no description of the value.
    Testing::LogCapture content;
    EXPECT_FALSE(JSONToSettings::ParseGetContentModel(ParseJson("5"), Description()));
    EXPECT_EQ(content.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Tried to parse invalid JSON: main element isn't Dictionary<string,object>!"}));
    EXPECT_TRUE(content.Texts(LogLevel::Info).empty());
}

TEST(JSONToSettingsTest, OnlyTheContentConversionWarnsAboutUndeclaredKeys) {
    Testing::LogCapture log;
    JSONToSettings::ParseTwoStepsSettings(ParseJson(R"({"extra":1})"), Description());
    // Has to come before the content conversion, because both calls log into the same capture.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
    JSONToSettings::ParseGetContentModel(ParseJson(R"({"extra":1})"), Description());
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Key extra undefined in model! Setting its type to: TEXT"}));
}

TEST(ModelDescriptionTest, DeclarationsAndRedeclarations) {
    ModelDescription description(8);
    EXPECT_EQ(description.GetIdentifier(), "8");
    EXPECT_EQ(ModelDescription("translations").GetIdentifier(), "translations");

    // Settings keep a separate entry per kind, so declaring k first as an int and then as text
    // leaves both defaults in place, while the type reported for k is the later one.
    description.AddDescription("k", 3);
    description.AddDescription("k", "text");
    // Starts as true so that the false expected below proves the call wrote it. The lookup of the
    // undeclared key then has to turn it back to true.
    bool nonDefined = true;
    EXPECT_EQ(description.GetTypeFor("k", nonDefined), ModelDescription::ValueType::TEXT);
    EXPECT_FALSE(nonDefined);
    EXPECT_EQ(description.GetDefaultSettings().GetInt("k"), 3) << "the earlier default stays in its kind";
    EXPECT_EQ(description.GetDefaultSettings().GetString("k"), "text");

    EXPECT_EQ(description.GetTypeFor("other", nonDefined), ModelDescription::ValueType::TEXT);
    EXPECT_TRUE(nonDefined);
}

TEST(ModelSettingsHelperTest, TypedReadsOfTextSettings) {
    Testing::LogCapture log;
    Settings settings;
    // The same key gets an int and a text entry with different values, so the read below shows
    // which one is used.
    settings.SetInt("n", 5);
    settings.SetString("n", "6");
    settings.SetString("text.int", " (12) ");
    settings.SetString("text.float", "2.5");
    settings.SetString("two", "2");
    settings.SetString("one", "1");
    settings.SetString("word", "True");
    settings.SetString("junk", "x");

    EXPECT_EQ(ModelSettingsHelper::GetIntFromStringSettings(settings, "n"), 5) << "the typed entry wins";
    // The text is trimmed and its parentheses mean a negative number, the same reading as in the
    // JSON conversion.
    EXPECT_EQ(ModelSettingsHelper::GetIntFromStringSettings(settings, "text.int"), -12);
    EXPECT_EQ(ModelSettingsHelper::GetIntFromStringSettings(settings, "missing", 4), 4);
    EXPECT_EQ(ModelSettingsHelper::GetFloatFromStringSettings(settings, "text.float"), 2.5f);
    EXPECT_TRUE(ModelSettingsHelper::GetBoolFromStringSettings(settings, "one"));
    EXPECT_TRUE(ModelSettingsHelper::GetBoolFromStringSettings(settings, "word"));
    // Checked before the failing reads start. It also shows that the missing key above took its
    // fallback of 4 without an error line: absence is normal, unreadable text is not.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    EXPECT_EQ(ModelSettingsHelper::GetIntFromStringSettings(settings, "junk", 9), 9);
    EXPECT_EQ(ModelSettingsHelper::GetFloatFromStringSettings(settings, "junk", 0.5f), 0.5f);
    // Text is stricter than JSON numbers here: the conversion above turns the number 2 into true,
    // but the text "2" gives the fallback and an error line.
    EXPECT_FALSE(ModelSettingsHelper::GetBoolFromStringSettings(settings, "two", false))
        << "only 0 and 1 count as text booleans";
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Couldn't parse x to int. Key: junk",
                                                                    "Couldn't parse x to float. Key: junk",
                                                                    "Couldn't parse 2 to bool. Key: two"}));
}

TEST(ModelSettingsHelperTest, StringListsSplitAtEachSeparator) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // The dot separates too, so "1.5;2 3" falls into four pieces and a list of fractions can't be
    // stored this way. Two separators in a row leave an empty piece between them, whereas an empty
    // text gives no pieces rather than one empty piece.
    const Case cases[] = {
        {"1.5;2 3", {"1", "5", "2", "3"}},
        {"a,,b", {"a", "", "b"}},
        {"", {}},
        {"one", {"one"}},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.SetString("list", c.text);
        EXPECT_EQ(ModelSettingsHelper::GetStringListFromSettings(settings, "list"), c.pieces) << c.text;
    }
    // A key that isn't there reads like an empty text.
    EXPECT_TRUE(ModelSettingsHelper::GetStringListFromSettings(Settings(), "list").empty());
}

} // namespace
