/*
 * Exercises a settings store that keeps strings, ints, floats and bools in four separate
 * dictionaries, so that one key can exist in several of them at once. Most tests fill a store,
 * merge, convert or filter it, and then read it back either by typed getter or through its text
 * dump, which doubles as a whole-store comparison. A recurring question is ownership: which
 * results share the store's dictionaries and which are copies of them.
 */
#include "core/model/Settings.h"

#include "utilities/json/JSONHelper.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Model::Settings;
using Common::Utils::JSONHelper;
using Fragments = std::optional<std::vector<std::string>>;

// The strings go in as name and then api.key, yet the expected dumps list api.key first, so the
// dump follows key order within a kind and not the order of insertion.
Settings Sample() {
    Settings settings;
    settings.SetString("name", "Arena");
    settings.SetString("api.key", "k-123");
    settings.SetInt("slots", 4);
    settings.SetFloat("speed", 1.5f);
    settings.SetBool("enabled", true);
    return settings;
}

TEST(SettingsTest, TheFourKindsAreIndependent) {
    Settings settings;
    settings.SetString("a", "text");
    settings.SetInt("a", 7);
    EXPECT_TRUE(settings.HasKey("a"));
    EXPECT_EQ(settings.GetString("a"), "text");
    EXPECT_EQ(settings.GetInt("a"), 7);
    EXPECT_FALSE(settings.HasFloat("a"));
    // The key exists as a string and an int, but the float lookup ignores both and falls back to
    // the given 2.5. The bool lookup below has no fallback, so the same absence throws.
    EXPECT_EQ(settings.GetFloat("a", 2.5f), 2.5f);
    EXPECT_THROW(settings.GetBool("a"), std::out_of_range);
    EXPECT_FALSE(settings.HasKey("A")) << "keys are case-sensitive";

    // One delete removes the key from the string and the int dictionary alike.
    settings.DeleteKey("a");
    EXPECT_FALSE(settings.HasString("a"));
    EXPECT_FALSE(settings.HasInt("a"));
}

TEST(SettingsTest, AppendAddsAndOverwritesWithinEachKind) {
    Settings settings = Sample();
    // Merging an empty store must change nothing, which is checked by comparing the dump with that
    // of a fresh sample.
    settings.AppendSettingsFrom(Settings());
    EXPECT_EQ(settings.ToString(), Sample().ToString());

    Settings addition;
    addition.SetInt("slots", 6);
    addition.SetInt("fresh", 1);
    // The same key under another kind is an addition and not an overwrite: slots ends up as the
    // int 6 and as the string "six".
    addition.SetString("slots", "six");
    settings.AppendSettingsFrom(addition);
    EXPECT_EQ(settings.GetInt("slots"), 6);
    EXPECT_EQ(settings.GetInt("fresh"), 1);
    EXPECT_EQ(settings.GetString("slots"), "six");
    EXPECT_EQ(settings.GetString("name"), "Arena");
}

TEST(SettingsTest, OverrideKeepsOnlyKnownKeysOfTheSameKindAndEmptiesSharedRecords) {
    Settings settings;
    settings.SetInt("a", 1);
    settings.SetInt("b", 2);
    // The record is taken before the override because it points at the same dictionaries as the
    // store. That makes it possible to see afterwards what happened to them.
    Settings::SerializableSettings shared = settings.ToSerializableSettings();

    Settings addition;
    addition.SetString("a", "text");
    addition.SetInt("b", 20);
    addition.SetInt("c", 30);
    // Each entry is matched by key and kind: a is known only as an int, so the string is dropped,
    // b goes from 2 to 20, and c is unknown and is dropped.
    settings.OverrideWithSettingsFrom(addition);

    EXPECT_EQ(settings.GetInt("a"), 1);
    EXPECT_FALSE(settings.HasString("a"));
    EXPECT_EQ(settings.GetInt("b"), 20);
    EXPECT_FALSE(settings.HasKey("c"));
    EXPECT_TRUE(shared.ints->empty()) << "the old dictionaries are cleared, not kept";
}

TEST(SettingsTest, SerialisedRecordsShareTheDictionariesAndShallowCopiesDoNot) {
    Settings settings = Sample();
    Settings::SerializableSettings record = settings.ToSerializableSettings();
    Settings fromRecord = Settings::FromSerializableSettings(record);
    Settings copy = settings.ShallowCopy();
    // The write comes after all three were made, so it tells them apart: the record and the store
    // built from it read 9, while the copy keeps 4.
    settings.SetInt("slots", 9);
    EXPECT_EQ((*record.ints)["slots"], 9);
    EXPECT_EQ(fromRecord.GetInt("slots"), 9);
    EXPECT_EQ(copy.GetInt("slots"), 4);
}

TEST(SettingsTest, SerialisedFormMapsThroughTheJsonMapper) {
    auto record = JSONHelper::Deserialize<Settings::SerializableSettings>(
        R"({"strings":{"s":"x"},"ints":{"i":3},"floats":{"f":0.25},"bools":{"b":true}})");
    Settings settings = Settings::FromSerializableSettings(record);
    EXPECT_EQ(settings.ToString(), "s : x (string)\ni : 3 (int)\nf : 0.25 (float)\nb : True (bool)\n");

    std::string written = JSONHelper::ToJSON(settings.ToSerializableSettings(), 0, true);
    Settings again =
        Settings::FromSerializableSettings(JSONHelper::Deserialize<Settings::SerializableSettings>(written));
    EXPECT_EQ(again.ToString(), settings.ToString());

    // A record without a member leaves it absent; the store made from it gets an empty one.
    auto partial = JSONHelper::Deserialize<Settings::SerializableSettings>(R"({"ints":{"i":1}})");
    EXPECT_EQ(partial.strings, nullptr);
    Settings fromPartial = Settings::FromSerializableSettings(partial);
    fromPartial.SetString("s", "y");
    EXPECT_EQ(fromPartial.GetString("s"), "y");
}

TEST(SettingsTest, FilteredDump) {
    const Settings settings = Sample();
    struct Case {
        const char* name;
        Fragments forbidden;
        Fragments allowed;
        std::string expected;
    };
    const std::string all =
        "api.key : k-123 (string)\nname : Arena (string)\nslots : 4 (int)\nspeed : 1.5 (float)\n"
        "enabled : True (bool)\n";
    // Fragments are matched against the text of a whole line, so "(int)" selects by kind and "KEY"
    // drops the api.key line. An allowed list that filters yields lines joined without a final
    // newline, whereas the plain and the forbidden-only dumps end with one. An engaged but empty
    // allowed list acts like an absent one.
    const Case cases[] = {
        {"no lists: the plain dump", std::nullopt, std::nullopt, all},
        {"forbidden in any case", Fragments{{"KEY"}}, std::nullopt,
         "name : Arena (string)\nslots : 4 (int)\nspeed : 1.5 (float)\nenabled : True (bool)\n"},
        {"empty allowed keeps every line", std::nullopt, Fragments{std::vector<std::string>{}}, all},
        {"allowed keeps only its lines", std::nullopt, Fragments{{"(int)", "(bool)"}},
         "slots : 4 (int)\nenabled : True (bool)"},
        {"forbidden beats allowed", Fragments{{"slots"}}, Fragments{{"(int)"}}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings.ToString(c.forbidden, c.allowed), c.expected) << c.name;
    }
}

TEST(SettingsTest, StringsMatchingIsACaseSensitiveCopy) {
    Settings settings;
    settings.SetString("rewards.win", "Soft;20");
    settings.SetString("Rewards.lose", "Soft;5");
    settings.SetString("other", "x");
    // "Rewards.lose" differs only in its capital R and is left out.
    Settings::Strings matching = settings.GetStringsMatching("rewards.");
    EXPECT_EQ(matching, (Settings::Strings{{"rewards.win", "Soft;20"}}));
    matching.clear();
    EXPECT_TRUE(settings.HasString("rewards.win"));
}

} // namespace
