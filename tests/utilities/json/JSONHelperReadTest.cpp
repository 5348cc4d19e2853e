/*
 * Maps JSON texts onto numbers, texts, lists, maps and records, and compares what comes out. Most
 * tests go through one helper that turns either the mapped value or the exception into a single
 * string, so tables can list successes and failures side by side. The tables show that the
 * accepted input differs by target type: some convert numbers written as text, others insist on
 * the exact JSON kind. The record types at the end describe their own fields, and the mapper reads
 * those descriptions.
 */
#include "tests/utilities/json/MapperTestRecords.h"
#include "utilities/json/JSONHelper.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace MapperTest {

using Common::Utils::DeserializationConstraintException;
using Common::Utils::DeserializationException;
using Common::Utils::Json;
using Common::Utils::JSONHelper;

// What mapping a JSON text onto T gives: the result written back as JSON, or the failure.
template <class T> std::string Outcome(const char* json) {
    try {
        // Writing the value back as JSON lets one string comparison serve every target type,
        // nested ones included.
        return JSONHelper::ToJSON(JSONHelper::Deserialize<T>(json), 0, true);
    } catch (const DeserializationConstraintException& e) {
        return std::string("constraint: ") + e.what();
    } catch (const DeserializationException& e) {
        // The message is kept, so the tables also fix the type names used in it.
        return std::string("failure: ") + e.what();
    } catch (const std::overflow_error&) {
        // For overflow and bad format only the kind of failure is kept, so the wording of those
        // messages may change without breaking the tables.
        return "overflow";
    } catch (const std::invalid_argument&) {
        return "format";
    }
}

struct Case {
    const char* json;
    const char* outcome;
};

template <class T> void ExpectOutcomes(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // The failure message names the target type, since the same JSON text appears in several
        // tables.
        EXPECT_EQ(Outcome<T>(c.json), c.outcome) << Common::Utils::JsonTypeName<T>() << " from " << c.json;
    }
}

// This type is the lenient one: it takes whole-valued floats and numbers written as text,
// including the parenthesised negative "(7)". Out of range, a JSON number overflows but a text
// counts as not convertible, as the two entries for 2147483648 show. Null gives 0.
TEST(JSONHelperReadTest, ThirtyTwoBitIntegers) {
    ExpectOutcomes<int32_t>({
        {"12", "12"},
        {"12.0", "12"},
        {"12.5", "failure: Cannot convert double to int32"},
        {"\"(7)\"", "-7"},
        {"\" 1,000 \"", "1000"},
        {"\"1e3\"", "1000"},
        {"1e3", "1000"},
        {"\"abc\"", "failure: Cannot convert string to int32"},
        {"true", "failure: Cannot convert bool to int32"},
        {"[1]", "failure: Cannot convert list<object> to int32"},
        {"2147483647", "2147483647"},
        {"2147483648", "overflow"},
        {"-2147483649", "overflow"},
        {"\"2147483648\"", "failure: Cannot convert string to int32"},
        {"null", "0"},
    });
}

// Unlike the 32-bit signed case, even 5.0 and "5" are refused here. A value outside the range is
// an error and is not cut to its low bits: 300 does not become 44.
TEST(JSONHelperReadTest, SmallAndUnsignedIntegersTakeIntegersOnlyAndNeverWrap) {
    ExpectOutcomes<uint8_t>({
        {"5", "5"},
        {"255", "255"},
        {"300", "overflow"},
        {"-1", "overflow"},
        {"5.0", "failure: Cannot convert double to uint8"},
        {"\"5\"", "failure: Cannot convert string to uint8"},
    });
    ExpectOutcomes<int8_t>({{"-128", "-128"}, {"128", "overflow"}});
    ExpectOutcomes<int16_t>({{"-32768", "-32768"}, {"32768", "overflow"}});
    ExpectOutcomes<uint16_t>({{"65535", "65535"}, {"65536", "overflow"}, {"-1", "overflow"}});
    ExpectOutcomes<uint32_t>({{"4294967295", "4294967295"}, {"4294967296", "overflow"}});
    ExpectOutcomes<uint64_t>({
        {"9223372036854775807", "9223372036854775807"},
        {"-1", "overflow"},
        // Beyond the reader's 64-bit signed integers the number is a float.
        {"18446744073709551615", "failure: Cannot convert double to uint64"},
    });
    // The 64-bit signed type covers its full range but takes neither 1.0 nor a number in quotes.
    ExpectOutcomes<int64_t>({
        {"-9223372036854775808", "-9223372036854775808"},
        {"1.0", "failure: Cannot convert double to int64"},
        {"\"5\"", "failure: Cannot convert string to int64"},
    });
}

TEST(JSONHelperReadTest, Floats) {
    // A double refuses numbers written as text, although a float accepts them.
    ExpectOutcomes<double>({
        {"5", "5"},
        {"0.1", "0.1"},
        {"\"1.5\"", "failure: Cannot convert string to double"},
        {"false", "failure: Cannot convert bool to double"},
        {"null", "0"},
    });
    // Text for a float may have blanks, an exponent and thousands separators, but no parentheses.
    // Unreadable text is a format error here, not a failed conversion, and 1e39 lies above the
    // largest float, about 3.4e38.
    ExpectOutcomes<float>({
        {"5", "5"},
        {"0.1", "0.1"},
        {"\" 2.5e1 \"", "25"},
        {"\"1,000.5\"", "1000.5"},
        {"\"abc\"", "format"},
        {"\"(1)\"", "format"},
        {"\"1e39\"", "overflow"},
        {"{}", "failure: Cannot convert map<string, object> to float"},
    });
}

TEST(JSONHelperReadTest, TextsAndBooleans) {
    // Every JSON kind can become a text. Numbers take their invariant form, so 1e-7 turns into
    // "1E-07", while lists and objects give only the name of their type and lose their content.
    ExpectOutcomes<std::string>({
        {"\"a\\\"b\"", "\"a\\\"b\""},
        {"null", "\"\""},
        {"42", "\"42\""},
        {"1.5", "\"1.5\""},
        {"1e-7", "\"1E-07\""},
        {"true", "\"True\""},
        {"[1]", "\"list<object>\""},
        {"{}", "\"map<string, object>\""},
    });
    // Apart from null, which is false, only a real JSON boolean is accepted.
    ExpectOutcomes<bool>({
        {"true", "true"},
        {"null", "false"},
        {"1", "failure: Cannot convert int64 to bool"},
        {"\"true\"", "failure: Cannot convert string to bool"},
    });
}

TEST(JSONHelperReadTest, ListsAndMaps) {
    // Elements follow the rules of the element type, so "2" and 3.0 are fine in a list of 32-bit
    // integers, and one bad element fails the whole list. An empty object passes as an empty list;
    // one with members does not.
    ExpectOutcomes<std::vector<int32_t>>({
        {"[1, \"2\", 3.0]", "[\n\t1,\n\t2,\n\t3\n]"},
        {"{}", "[\n]"},
        {"{\"a\": 1}", "failure: Cannot convert map<string, object> to list<int32>"},
        {"5", "failure: Cannot convert int64 to list<int32>"},
        {"[1, 2.5]", "failure: Cannot convert double to int32"},
    });
    // The optional keeps null apart from an empty list.
    ExpectOutcomes<std::optional<std::vector<int32_t>>>({{"null", "null"}, {"[]", "[\n]"}});
    // An empty array passes as an empty map. The result is sorted by key because `std::map` orders
    // its entries, whatever the order in the text.
    ExpectOutcomes<std::map<std::string, int32_t>>({
        {"{\"b\": 2, \"a\": 1}", "{\n\t\"a\" : 1,\n\t\"b\" : 2\n}"},
        {"[]", "{\n}"},
        {"[1]", "failure: Cannot convert list<object> to map<string, int32> list<object>"},
        {"\"x\"", "failure: Cannot convert string to map<string, int32> x"},
    });
    // With keys that are not strings any object is refused, even an empty one; only the empty
    // array gets through.
    ExpectOutcomes<std::map<int32_t, std::string>>({
        {"{\"1\": \"x\"}",
         "failure: Cannot convert map<string, object> to map<int32, string> map<string, object>"},
        {"{}", "failure: Cannot convert map<string, object> to map<int32, string> map<string, object>"},
        {"[]", "{\n}"},
    });
    ExpectOutcomes<Json>({{"[1, {\"k\": null}]", "[\n\t1,\n\t{\n\t\t\"k\" : null\n\t}\n]"}});
}

// `Required` asks only that the name be present in the JSON. The initial values matter as well: a
// field that is not required keeps its own when the name is absent.
struct Reply {
    int32_t score = 7;
    std::string nick = "none";
    std::vector<int32_t> ids;
    static auto FieldDescription() {
        return std::tuple{
            Field("score", &Reply::score),
            Field("nick", &Reply::nick, Required),
            Field("ids", &Reply::ids, Required),
        };
    }
};

TEST(JSONHelperReadTest, RecordsByFieldName) {
    // Names without a matching field, here "unknown" and "Score", are ignored without an error.
    Reply reply = JSONHelper::Deserialize<Reply>(R"({"nick": "Ann", "ids": [3], "unknown": 1, "Score": 9})");
    EXPECT_EQ(reply.score, 7); // absent (the name is case-sensitive): the constructed value stays
    EXPECT_EQ(reply.nick, "Ann");
    EXPECT_EQ(reply.ids, std::vector<int32_t>{3});

    // A Required field present with null passes, mapped from null.
    Reply nulls = JSONHelper::Deserialize<Reply>(R"({"nick": null, "ids": null})");
    EXPECT_EQ(nulls.nick, "");
    EXPECT_TRUE(nulls.ids.empty());

    // A missing required field is a constraint error naming the record and the field, whereas a
    // present field of the wrong kind is an ordinary conversion failure.
    ExpectOutcomes<Reply>({
        {R"({"ids": []})", "constraint: Class MapperTest.Reply required field nick cannot be defined."},
        {R"({"nick": "a"})", "constraint: Class MapperTest.Reply required field ids cannot be defined."},
        {R"({"score": 1.5, "nick": "a", "ids": []})", "failure: Cannot convert double to int32"},
        {"[]", "failure: Cannot convert list<object> to MapperTest.Reply list<object>"},
        {"12", "failure: Cannot convert int64 to MapperTest.Reply 12"},
    });
    // Null for the whole record gives an empty optional or pointer, and the required fields are
    // not asked for.
    EXPECT_FALSE(JSONHelper::Deserialize<std::optional<Reply>>("null").has_value());
    EXPECT_FALSE(JSONHelper::Deserialize<std::shared_ptr<Reply>>("null"));
}

struct Base {
    int32_t baseValue = 0;
    static auto FieldDescription() { return std::tuple{Field("baseValue", &Base::baseValue)}; }
};

// Has an instance field, a static one and a constant, to show how each behaves when the JSON names
// it.
struct Derived : Base {
    int32_t own = 0;
    static inline int32_t shared = 0;
    static constexpr int32_t Limit = 10;
    static auto FieldDescription() {
        // The description here hides the one in `Base`, so the inherited fields have to be
        // appended or "baseValue" would not be mapped.
        return std::tuple_cat(
            std::tuple{
                Field("own", &Derived::own),
                Field("shared", &Derived::shared),
                Constant("Limit", &Derived::Limit),
            },
            Common::Utils::FieldDescriptionOf<Base>::Get());
    }
};

TEST(JSONHelperReadTest, BaseAndStaticFields) {
    // "Limit" is given as 4 although it is a compile-time constant; the entry causes no error and
    // cannot change the value.
    Derived d = JSONHelper::Deserialize<Derived>(R"({"baseValue": 1, "own": 2, "shared": 3, "Limit": 4})");
    EXPECT_EQ(d.baseValue, 1);
    EXPECT_EQ(d.own, 2);
    // The static field is written through the record, so the value belongs to the class and
    // outlives `d`.
    EXPECT_EQ(Derived::shared, 3);
}

// Broken or empty text does not throw but gives the same result as null: an empty optional, an
// empty text or false. A caller cannot tell it from a real null. The last check shows that a valid
// text still arrives.
TEST(JSONHelperReadTest, TextThatIsNotJsonMapsAsNull) {
    EXPECT_FALSE(JSONHelper::Deserialize<std::optional<Reply>>("{nick:").has_value());
    EXPECT_FALSE(JSONHelper::Deserialize<std::optional<Reply>>("").has_value());
    EXPECT_EQ(JSONHelper::Deserialize<std::string>("not json"), "");
    EXPECT_FALSE(JSONHelper::Deserialize<bool>("tru"));
    EXPECT_EQ(JSONHelper::Deserialize<std::string>("\"Ann\""), "Ann");
}

TEST(JSONHelperReadTest, DeeplyNestedDocumentsAreRefused) {
    // 200000 levels, far deeper than recursion on an ordinary stack could follow, must end in an
    // exception that the caller can catch.
    std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_THROW(JSONHelper::Deserialize<Json>(deep), DeserializationException);
    EXPECT_THROW(JSONHelper::Deserialize<std::vector<Json>>(deep), DeserializationException);
    // This text is also broken, and broken text would map as null without throwing. The exception
    // shows that the depth is judged first.
    std::string unclosed = "{\"a\":" + std::string(100000, '{');
    EXPECT_THROW(JSONHelper::Deserialize<Json>(unclosed), DeserializationException);

    // Brackets inside strings do not count, and ordinary depths map.
    std::string inString = "\"" + std::string(1000, '[') + "\"";
    EXPECT_EQ(JSONHelper::Deserialize<std::string>(inString).size(), 1000u);
    std::string fine = std::string(200, '[') + std::string(200, ']');
    EXPECT_TRUE(JSONHelper::Deserialize<Json>(fine).is_array());
}

} // namespace MapperTest
