#pragma once

#include "utilities/json/FieldDescription.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Common::Model {

// The typed key-value store of a settings model: four independent dictionaries (text, 32-bit
// integer, 32-bit float, boolean) with exact, case-sensitive keys. One key may be held by several
// kinds at once.
//
// A store made from a serialised record, or turned into one, shares the record's dictionaries;
// everything else copies entries. A store is therefore not copyable: ShallowCopy is the copy.
class Settings {
public:
    using Strings = std::map<std::string, std::string>;
    using Ints = std::map<std::string, int32_t>;
    using Floats = std::map<std::string, float>;
    using Bools = std::map<std::string, bool>;

    // The serialised form: one JSON object with the members "strings", "ints", "floats" and
    // "bools", each an object of key to value. A member left out of the JSON stays absent (null).
    struct SerializableSettings {
        std::shared_ptr<Strings> strings;
        std::shared_ptr<Ints> ints;
        std::shared_ptr<Floats> floats;
        std::shared_ptr<Bools> bools;

        SerializableSettings() = default;
        SerializableSettings(std::shared_ptr<Strings> strings, std::shared_ptr<Ints> ints,
                             std::shared_ptr<Floats> floats, std::shared_ptr<Bools> bools);

        static auto FieldDescription() {
            using Common::Utils::Field;
            return std::tuple{
                Field("strings", &SerializableSettings::strings), Field("ints", &SerializableSettings::ints),
                Field("floats", &SerializableSettings::floats), Field("bools", &SerializableSettings::bools)};
        }
    };

    // An empty store with four new dictionaries.
    Settings();
    Settings(Settings&&) noexcept = default;
    Settings& operator=(Settings&&) noexcept = default;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    bool HasString(const std::string& key) const;
    bool HasInt(const std::string& key) const;
    bool HasFloat(const std::string& key) const;
    bool HasBool(const std::string& key) const;
    // Whether any of the four kinds holds the key.
    bool HasKey(const std::string& key) const;

    // The value of that kind; an absent key throws std::out_of_range.
    std::string GetString(const std::string& key) const;
    int32_t GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    // The value of that kind, or defaultValue when that kind lacks the key.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;

    // Adds or overwrites the entry in that kind only.
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetBool(const std::string& key, bool value);

    // Removes the key from all four kinds.
    void DeleteKey(const std::string& key);
    void ClearAll();

    // The live dictionaries (not copies); do not change this store while walking one.
    const Strings& GetStrings() const { return *strings_; }
    const Ints& GetInts() const { return *ints_; }
    const Floats& GetFloats() const { return *floats_; }
    const Bools& GetBools() const { return *bools_; }
    // A new dictionary of the text entries whose key contains `match` (case-sensitive).
    Strings GetStringsMatching(const std::string& match) const;

    // A new store with new dictionaries holding the same entries.
    Settings ShallowCopy() const;
    // Sets every entry of `addition` into this store, kind by kind (text, integer, float,
    // boolean); entries that `addition` lacks stay.
    void AppendSettingsFrom(const Settings& addition);
    // Takes `addition`'s value for every key this store already holds in the same kind; keys only
    // `addition` holds are dropped. The old dictionaries are cleared and replaced by new ones, so
    // a serialised record that shared them ends up empty.
    void OverrideWithSettingsFrom(const Settings& addition);

    // One line per entry ("key : value (string)", " (int)", " (float)", " (bool)"), texts first,
    // then integers, floats and booleans, each line ending in "\n".
    std::string ToString() const;
    // The dump without the lines that mention (ignoring case) any `forbidden` fragment and, when
    // `allowed` is given and not empty, keeping only lines that mention one of its fragments;
    // kept lines are joined with "\n". With both lists absent, the plain dump.
    std::string ToString(const std::optional<std::vector<std::string>>& forbidden,
                         const std::optional<std::vector<std::string>>& allowed) const;
    // Whether the upper-cased value contains any upper-cased element; `deafult` for an absent or
    // empty list.
    static bool IsInArray(const std::string& value, const std::optional<std::vector<std::string>>& array,
                          bool deafult);

    // A record sharing this store's four dictionaries.
    SerializableSettings ToSerializableSettings() const;
    // A store sharing the record's dictionaries; an absent member gets a new empty dictionary.
    static Settings FromSerializableSettings(const SerializableSettings& other);

private:
    Settings(std::shared_ptr<Strings> strings, std::shared_ptr<Ints> ints, std::shared_ptr<Floats> floats,
             std::shared_ptr<Bools> bools);

    std::shared_ptr<Strings> strings_;
    std::shared_ptr<Ints> ints_;
    std::shared_ptr<Floats> floats_;
    std::shared_ptr<Bools> bools_;
};

} // namespace Common::Model
