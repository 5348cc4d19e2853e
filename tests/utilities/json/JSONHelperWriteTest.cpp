/*
 * Compares the text JSONHelper writes with exact expected strings for small records, containers,
 * nulls and numbers, then checks larger results by reading them back. The small records at the top
 * each isolate one way a type can describe itself, and the Layout test shows what the writer makes
 * of each. SampleOuter fills the shared Outer record for the round trip, which goes through both a
 * standard parser and JSONHelper's own Deserialize. No test relies on another having run first.
 */
#include "tests/utilities/json/MapperTestRecords.h"
#include "utilities/json/JSONHelper.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MapperTest {

using Common::Utils::Json;
using Common::Utils::JSONHelper;

struct Pair {
    int32_t a = 1;
    std::string b = "x";
    static auto FieldDescription() { return std::tuple{Field("a", &Pair::a), Field("b", &Pair::b)}; }
};

// Its description is not empty, so the writer still opens an object, but a constant is not written
// and only the two braces remain.
struct OnlyConstants {
    static constexpr int32_t Version = 3;
    static auto FieldDescription() { return std::tuple{Constant("Version", &OnlyConstants::Version)}; }
};

// An empty tuple is treated differently from a tuple of constants: the value is written as its
// type name, with a dot for the namespace and no quotes.
struct NoFields {
    static auto FieldDescription() { return std::tuple{}; }
};

// With no FieldDescription at all, the writer falls back on ToString and puts its result out
// unquoted.
struct Labelled {
    std::string ToString() const { return "label"; }
};

struct WrittenBase {
    int32_t baseValue = 5;
    static auto FieldDescription() { return std::tuple{Field("baseValue", &WrittenBase::baseValue)}; }
};

struct WrittenDerived : WrittenBase {
    float own = 0.5f;
    static inline int32_t counter = 9;
    static constexpr int32_t Limit = 10;
    // The base type's fields appear only because its tuple is appended here, and the order of the
    // joined tuple is the order of the output: own, counter, baseValue.
    static auto FieldDescription() {
        return std::tuple_cat(std::tuple{Field("own", &WrittenDerived::own),
                                         Constant("Limit", &WrittenDerived::Limit),
                                         Field("counter", &WrittenDerived::counter)},
                              Common::Utils::FieldDescriptionOf<WrittenBase>::Get());
    }
};

TEST(JSONHelperWriteTest, Layout) {
    // The second argument is the nesting level in tabs; the third says whether the first line gets
    // that indentation.
    EXPECT_EQ(JSONHelper::ToJSON(Pair{}, 0, true), "{\n\t\"a\" : 1,\n\t\"b\" : \"x\"\n}");
    std::map<std::string, std::vector<int>> map{{"k", {1, 2}}};
    EXPECT_EQ(JSONHelper::ToJSON(map, 0, true), "{\n\t\"k\" : [\n\t\t1,\n\t\t2\n\t]\n}");
    EXPECT_EQ(JSONHelper::ToJSON(std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 3}}, 0, true),
              "{\n\t\"a\" : 1,\n\t\"b\" : 2,\n\t\"c\" : 3\n}");
    EXPECT_EQ(JSONHelper::ToJSON(std::deque<int>{1, 2, 3}, 0, true), "[\n\t1,\n\t2,\n\t3\n]");
    // At level 1 the brackets get one tab, the record's braces two and its fields three.
    EXPECT_EQ(JSONHelper::ToJSON(std::vector<Pair>{Pair{}}, 1, true),
              "\t[\n\t\t{\n\t\t\t\"a\" : 1,\n\t\t\t\"b\" : \"x\"\n\t\t}\n\t]");
    // An empty container still breaks the line between its brackets.
    EXPECT_EQ(JSONHelper::ToJSON(std::map<std::string, int>{}, 0, true), "{\n}");
    EXPECT_EQ(JSONHelper::ToJSON(std::vector<int>{}, 0, true), "[\n]");
    EXPECT_EQ(JSONHelper::ToJSON(OnlyConstants{}, 0, true), "{\n}");
    EXPECT_EQ(JSONHelper::ToJSON(NoFields{}, 0, true), "MapperTest.NoFields");
    EXPECT_EQ(JSONHelper::ToJSON(Labelled{}, 0, true), "label");
    // Own fields first, then the base type's; static fields are written, constants are not.
    EXPECT_EQ(JSONHelper::ToJSON(WrittenDerived{}, 0, true),
              "{\n\t\"own\" : 0.5,\n\t\"counter\" : 9,\n\t\"baseValue\" : 5\n}");
    // JSON keys must be strings, so the integer key 7 comes out in quotes.
    EXPECT_EQ(JSONHelper::ToJSON(std::map<int, bool>{{7, true}}, 0, false), "{\n\t\"7\" : true\n}");
}

TEST(JSONHelperWriteTest, NullsAndLevels) {
    // This overload returns a bare null in spite of level 3, whereas the appending overload below
    // does indent a null.
    EXPECT_EQ(JSONHelper::ToJSON(std::optional<Pair>(), 3, true), "null");
    EXPECT_EQ(JSONHelper::ToJSON(std::shared_ptr<Pair>(), 0, true), "null");
    EXPECT_EQ(JSONHelper::ToJSON(Json(), 0, true), "null");
    std::string builder = "x";
    // The text is appended, so the x already in the builder stays in front of the two tabs.
    JSONHelper::ToJSON(std::optional<int>(), builder, 2, true);
    EXPECT_EQ(builder, "x\t\tnull");
    EXPECT_EQ(JSONHelper::ToJSON(5, 2, true), "\t\t5");
    EXPECT_EQ(JSONHelper::ToJSON(5, 2, false), "5");
    // With a name, the level applies to the name; the opening bracket follows on the same line,
    // the element sits one level deeper and the closing bracket returns to level 1.
    EXPECT_EQ(JSONHelper::ToJSON("name", std::vector<int>{1}, 1), "\t\"name\" : [\n\t\t1\n\t]");
    std::string intended;
    JSONHelper::Intend(intended, 3);
    // A negative level adds nothing, so the three tabs from the call before remain.
    JSONHelper::Intend(intended, -1);
    EXPECT_EQ(intended, "\t\t\t");
}

TEST(JSONHelperWriteTest, NumbersInTheInvariantForm) {
    // The float is formatted at its own precision; widened to double first, it would show digits
    // such as 0.10000000149.
    EXPECT_EQ(JSONHelper::ToJSON(0.1f, 0, true), "0.1");
    EXPECT_EQ(JSONHelper::ToJSON(1e-5f, 0, true), "1E-05");
    // Doubles get fifteen significant digits, so reading this text back does not give exactly 1.0
    // / 3.
    EXPECT_EQ(JSONHelper::ToJSON(1.0 / 3, 0, true), "0.333333333333333");
    // An int8_t is a character type in C++, so it has to be written as a number explicitly.
    EXPECT_EQ(JSONHelper::ToJSON(int8_t{-5}, 0, true), "-5");
    EXPECT_EQ(JSONHelper::ToJSON(uint64_t{18446744073709551615u}, 0, true), "18446744073709551615");
    // JSON has no not-a-number or infinity.
    EXPECT_EQ(JSONHelper::ToJSON(std::numeric_limits<float>::quiet_NaN(), 0, true), "null");
    EXPECT_EQ(JSONHelper::ToJSON(std::numeric_limits<double>::infinity(), 0, true), "null");
}

TEST(JSONHelperWriteTest, TextsAreEscapedTheStandardWay) {
    // Each pair holds the raw text and the exact JSON expected for it.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a\\\"b", "\"a\\\\\\\"b\""}, // backslash-quote: three backslashes, then the quote
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir\\", "\"C:\\\\dir\\\\\""}, // a text ending in a backslash
        {"line\nbreak\ttab", "\"line\\nbreak\\ttab\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"\xC5\x82\xC3\xB3", "\"\xC5\x82\xC3\xB3\""},
        {"bad\xFF", "\"bad\xEF\xBF\xBD\""}, // not UTF-8: U+FFFD
    };
    for (const auto& [text, expected] : cases) {
        std::string written = JSONHelper::ToJSON(text, 0, true);
        EXPECT_EQ(written, expected);
        // The invalid byte has been replaced by U+FFFD, so that one case cannot parse back to its
        // original text.
        if (text.find('\xFF') == std::string::npos) {
            EXPECT_EQ(Json::parse(written).get<std::string>(), text);
        }
    }
    // Keys need the same escaping as values; comparing parsed documents keeps the layout out of
    // the check.
    std::map<std::string, int> quotedKey{{"k\"\\", 1}};
    EXPECT_EQ(Json::parse(JSONHelper::ToJSON(quotedKey, 0, true)), Json::parse(R"({"k\"\\": 1})"));
}

Outer SampleOuter() {
    Outer outer;
    outer.items = {{1, {"a", "b\\"}}, {2, {}}};
    outer.curves = {{"fade", {0, 0.25f, 1}}, {"empty", {}}};
    outer.byName = {{"first", {3, {"x"}}}};
    outer.extra = Inner{4, {"\"quoted\"", "tab\there"}};
    outer.grid = {{1, 2}, {}, {-3}};
    outer.any = Json::parse(R"({"nested": [1, 2.5, "s", null, true, {"deep": {}}]})");
    // This is -(2^53 + 1), which a double cannot hold: a detour through one would turn the final 3
    // into a 2.
    outer.big = -9007199254740993;
    outer.ratio = 0.1;
    outer.scale = 1.5e-6f;
    // Above 127, so a signed byte would not hold it.
    outer.level = 200;
    outer.flag = true;
    outer.text = "ends with a backslash \\";
    return outer;
}

TEST(JSONHelperWriteTest, RoundTripThroughToJSONAndAStandardParser) {
    Outer outer = SampleOuter();
    std::string written = JSONHelper::ToJSON(outer, 0, true);

    // A standard parser reads the document back with every member in place.
    Json parsed = Json::parse(written);
    EXPECT_EQ(parsed["items"][0]["tags"][1], "b\\");
    EXPECT_EQ(parsed["extra"]["tags"][0], "\"quoted\"");
    EXPECT_EQ(parsed["text"], outer.text);
    EXPECT_EQ(parsed["big"], outer.big);

    EXPECT_EQ(JSONHelper::Deserialize<Outer>(written), outer);
    // Writing the record that was read back must reproduce the text exactly, so field order and
    // number format have to be stable as well.
    EXPECT_EQ(JSONHelper::ToJSON(JSONHelper::Deserialize<Outer>(written), 0, true), written);
}

TEST(JSONHelperWriteTest, WrappedArrays) {
    // ToJson, unlike ToJSON, wraps the list in an object under Items and writes it compactly;
    // FromJson takes the element type and unwraps it again.
    std::string json = JSONHelper::ToJson(std::vector<int>{1, 2});
    EXPECT_EQ(json, R"({"Items":[1,2]})");
    EXPECT_EQ(JSONHelper::FromJson<int>(json), (std::vector<int>{1, 2}));
    // The second argument asks for line breaks with four spaces, not tabs, and an empty list stays
    // closed on one line.
    EXPECT_EQ(JSONHelper::ToJson(std::vector<int>{}, true), "{\n    \"Items\": []\n}");
}

} // namespace MapperTest
