/*
 * Checks that described records survive being written as XML and read back, whether as text, as
 * bytes or through a file, and that Clone gives an independent copy. SampleChest supplies values
 * that are easy to damage on the way, and the tests compare whole records by their defaulted
 * equality. Absent input gives an empty result, whereas malformed input throws. Byte order marks
 * and the creation of parent folders are checked alongside.
 */
#include "tests/support/TempFolder.h"
#include "utilities/extensions/ObjectExtensions.h"
#include "utilities/json/EngineExtensions.h"
#include "utilities/json/FileExtensions.h"
#include "utilities/json/XMLSerializationExtensions.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace XmlTest {

using namespace Common::Utils;
namespace Xml = Common::Utils::XMLSerializationExtensions;

struct Gem {
    std::string name;
    float score = 0;
    bool operator==(const Gem&) const = default;
    static auto FieldDescription() {
        return std::tuple{Field("name", &Gem::name), Field("score", &Gem::score)};
    }
};

struct Chest {
    int32_t level = 1;
    double opensAt = 0;
    bool locked = false;
    std::string title;
    std::vector<Gem> gems;
    std::map<std::string, int32_t> counts;
    std::optional<Gem> bonus;
    std::vector<uint64_t> ids;
    bool operator==(const Chest&) const = default;
    static auto FieldDescription() {
        return std::tuple{
            Field("level", &Chest::level), Field("opensAt", &Chest::opensAt), Field("locked", &Chest::locked),
            Field("title", &Chest::title), Field("gems", &Chest::gems),       Field("counts", &Chest::counts),
            Field("bonus", &Chest::bonus), Field("ids", &Chest::ids),
        };
    }
};

// Leaves bonus unset on purpose or not, an absent optional therefore takes part in every round
// trip that uses this record.
Chest SampleChest() {
    Chest chest;
    chest.level = -3;
    // Fifteen significant digits would give 1700000000.12346, a different double, so the writer
    // needs more to bring this value back.
    chest.opensAt = 1700000000.123456789;
    chest.locked = true;
    // Outer spaces must not be trimmed and markup characters need escaping. An XML parser turns a
    // raw carriage return and line feed into a line feed alone, so the carriage return has to be
    // written as a character reference.
    chest.title = " <Gold & \"Silver\">\r\n ";
    // The second gem has an empty name, which must come back as an empty text, and a score so
    // small that fixed decimals would lose it.
    chest.gems = {{"ruby", 0.1f}, {"", 1e-30f}};
    chest.counts = {{"a", 1}, {"b", 2}};
    chest.ids = {18446744073709551615u};
    return chest;
}

TEST(XMLSerializationTest, TextRoundTripGivesAnEqualSeparateObject) {
    Chest chest = SampleChest();
    std::string text = Xml::XMLSerialize_ToString(chest);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // root element takes the type's name and there is no white space between elements.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><Chest><level>-3</level>", 0), 0u)
        << text;
    std::optional<Chest> back = Xml::XMLDeserialize_ToObject<Chest>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, chest);

    Chest copy = ObjectExtensions::Clone(chest);
    EXPECT_EQ(copy, chest);
    // The list must have been copied in depth: a change in the clone may not show in the original.
    copy.gems[0].name = "changed";
    EXPECT_EQ(chest.gems[0].name, "ruby");
}

TEST(XMLSerializationTest, NullsAndEmptyInputs) {
    EXPECT_EQ(Xml::XMLSerialize_ToString(std::optional<Chest>()), "");
    EXPECT_TRUE(Xml::XMLSerialize_ToArray(std::shared_ptr<Chest>()).empty());
    // Empty input means no object, not an error; a document that is present but broken throws
    // instead.
    EXPECT_FALSE(Xml::XMLDeserialize_ToObject<Chest>(std::string()).has_value());
    EXPECT_FALSE(Xml::XMLDeserialize_ToObject<Chest>(std::vector<uint8_t>()).has_value());
    EXPECT_FALSE(ObjectExtensions::Clone(std::shared_ptr<Chest>()));
    EXPECT_EQ(ObjectExtensions::Clone(std::make_optional(Gem{"x", 2})), std::make_optional(Gem{"x", 2}));
}

TEST(XMLSerializationTest, BytesCarryAByteOrderMark) {
    // The byte form puts the UTF-8 mark EF BB BF before the document, which the text form does
    // not, and the reader has to skip it.
    std::vector<uint8_t> bytes = Xml::XMLSerialize_ToArray(SampleChest());
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0xEF);
    EXPECT_EQ(bytes[1], 0xBB);
    EXPECT_EQ(bytes[2], 0xBF);
    EXPECT_EQ(Xml::XMLDeserialize_ToObject<Chest>(bytes), SampleChest());

    EXPECT_EQ(EngineExtensions::UnityBytesToString({}), "");
    EXPECT_TRUE(EngineExtensions::UnityStringToBytes("").empty());
    // FF FE marks UTF-16 with the low byte first, so 42 01 is U+0142, which is C5 82 in UTF-8. FE
    // FF reverses the byte order, and without a mark the bytes here are taken as they are.
    EXPECT_EQ(EngineExtensions::UnityBytesToString({0xFF, 0xFE, 'h', 0, 0x42, 0x01}), "h\xC5\x82");
    EXPECT_EQ(EngineExtensions::UnityBytesToString({0xFE, 0xFF, 0, 'h'}), "h");
    EXPECT_EQ(EngineExtensions::UnityBytesToString({'h', 'i'}), "hi");
}

TEST(XMLSerializationTest, SerialiserErrorsReachTheCaller) {
    EXPECT_THROW(Xml::XMLDeserialize_ToObject<Chest>("<Chest><level>"), std::runtime_error);
    // A well-formed document with another type's root element is refused as well.
    EXPECT_THROW(Xml::XMLDeserialize_ToObject<Chest>("<Gem/>"), std::runtime_error);
    EXPECT_THROW(Xml::XMLDeserialize_ToObject<Chest>("<Chest><level>abc</level></Chest>"),
                 std::runtime_error);
    // A bool has to be spelt out; the digit 1 is not accepted.
    EXPECT_THROW(Xml::XMLDeserialize_ToObject<Chest>("<Chest><locked>1</locked></Chest>"),
                 std::runtime_error);
    // Elements it does not name keep their constructed values.
    EXPECT_EQ(Xml::XMLDeserialize_ToObject<Chest>("<Chest/>"), Chest());
}

TEST(XMLSerializationTest, Files) {
    Testing::TempFolder temp;
    const std::filesystem::path folder = temp.path();
    // The test never creates the nested folder, so saving has to do it.
    std::filesystem::path path = folder / "nested" / "chest.xml";
    Xml::XMLSerialize_AndSaveTo(SampleChest(), path);
    EXPECT_EQ(Xml::XMLDeserialize_AndLoadFrom<Chest>(path), SampleChest());
    Xml::XMLSerialize_AndSaveTo(Chest(), path); // truncates
    EXPECT_EQ(Xml::XMLDeserialize_AndLoadFrom<Chest>(path), Chest());
    // A missing file and an empty path both give no object and do not throw.
    EXPECT_FALSE(Xml::XMLDeserialize_AndLoadFrom<Chest>(folder / "missing.xml").has_value());
    EXPECT_FALSE(Xml::XMLDeserialize_AndLoadFrom<Chest>("").has_value());

    // The current directory belongs to the whole process, so it is saved here and restored at the
    // end. The checks between are EXPECT, which carry on after a failure, so a failed one does not
    // skip the restoring line.
    std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    // A bare file name has no parent folder to create, and the name itself must not become a
    // directory.
    FileExtensions::CreateDirectoryIfNotExists("bare.xml");
    FileExtensions::CreateDirectoryIfNotExists("");
    EXPECT_FALSE(std::filesystem::exists(folder / "bare.xml"));
    // The last part counts as the file, so only a and a/b are created.
    FileExtensions::CreateDirectoryIfNotExists("a/b/file.xml");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));
    std::filesystem::current_path(cwd);
}

} // namespace XmlTest
