/*
 * Implements a key-value store as four maps, one per value kind, with file-local templates doing
 * the common work so that the per-kind methods mostly just pick a map. The maps sit behind shared
 * pointers because a serialised record can share them: setting, deleting, clearing and appending
 * change them in place, visibly to the record, whereas OverrideWithSettingsFrom swaps in new ones.
 * Methods dereference these pointers without a check, so all four must be set. A moved-from store
 * has lost them and must be assigned to before it is used again.
 */
#include "core/model/Settings.h"

#include "utilities/extensions/TextForm.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace Common::Model {

namespace {

// Uses find because operator[] is not available on a constant map and would insert missing keys.
// The value is returned as a copy, so it stays valid after the map changes.
template <class Dictionary>
typename Dictionary::mapped_type ValueAt(const Dictionary& dictionary, const std::string& key) {
    auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
    }
    return found->second;
}

// Only absence selects the default: a stored "", 0 or false is returned as it is.
template <class Dictionary>
typename Dictionary::mapped_type ValueOr(const Dictionary& dictionary, const std::string& key,
                                         typename Dictionary::mapped_type defaultValue) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? defaultValue : found->second;
}

// With insert_or_assign the addition wins for a key held by both; emplace would keep the old value
// instead.
template <class Dictionary> void Append(Dictionary& target, const Dictionary& addition) {
    for (const auto& [key, value] : addition) {
        target.insert_or_assign(key, value);
    }
}

// Walks the keys of `current` alone, which is why keys found only in `addition` drop out: {a: 1,
// b: 2} with {b: 5, c: 7} gives {a: 1, b: 5}. Both inputs stay unchanged.
template <class Dictionary>
std::shared_ptr<Dictionary> Overridden(const Dictionary& current, const Dictionary& addition) {
    auto result = std::make_shared<Dictionary>();
    for (const auto& [key, value] : current) {
        auto found = addition.find(key);
        result->emplace(key, found == addition.end() ? value : found->second);
    }
    return result;
}

// A std::map is walked in key order, so the lines of one kind come out sorted by key.
template <class Dictionary> void DumpInto(std::string& out, const Dictionary& dictionary, const char* kind) {
    for (const auto& [key, value] : dictionary) {
        out += key;
        out += " : ";
        out += Common::Utils::TextForm(value);
        out += " (";
        out += kind;
        out += ")\n";
    }
}

// std::toupper is undefined for negative values other than EOF, so each char is taken as unsigned
// first. The conversion works byte by byte in the current C locale.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Returns the same pointer, not a copy of the map, which is what makes a store and its record
// share entries.
template <class Dictionary>
std::shared_ptr<Dictionary> SharedOrNew(const std::shared_ptr<Dictionary>& shared) {
    return shared ? shared : std::make_shared<Dictionary>();
}

} // namespace

Settings::SerializableSettings::SerializableSettings(std::shared_ptr<Strings> strings,
                                                     std::shared_ptr<Ints> ints,
                                                     std::shared_ptr<Floats> floats,
                                                     std::shared_ptr<Bools> bools)
    : strings(std::move(strings)), ints(std::move(ints)), floats(std::move(floats)), bools(std::move(bools)) {
}

Settings::Settings()
    : Settings(std::make_shared<Strings>(), std::make_shared<Ints>(), std::make_shared<Floats>(),
               std::make_shared<Bools>()) {}

// Takes the pointers as given, without replacing null ones, so each caller must supply four
// existing maps.
Settings::Settings(std::shared_ptr<Strings> strings, std::shared_ptr<Ints> ints,
                   std::shared_ptr<Floats> floats, std::shared_ptr<Bools> bools)
    : strings_(std::move(strings)), ints_(std::move(ints)), floats_(std::move(floats)),
      bools_(std::move(bools)) {}

bool Settings::HasString(const std::string& key) const {
    return strings_->contains(key);
}
bool Settings::HasInt(const std::string& key) const {
    return ints_->contains(key);
}
bool Settings::HasFloat(const std::string& key) const {
    return floats_->contains(key);
}
bool Settings::HasBool(const std::string& key) const {
    return bools_->contains(key);
}
bool Settings::HasKey(const std::string& key) const {
    return HasString(key) || HasInt(key) || HasFloat(key) || HasBool(key);
}

std::string Settings::GetString(const std::string& key) const {
    return ValueAt(*strings_, key);
}
int32_t Settings::GetInt(const std::string& key) const {
    return ValueAt(*ints_, key);
}
float Settings::GetFloat(const std::string& key) const {
    return ValueAt(*floats_, key);
}
bool Settings::GetBool(const std::string& key) const {
    return ValueAt(*bools_, key);
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    return ValueOr(*strings_, key, defaultValue);
}
int32_t Settings::GetInt(const std::string& key, int32_t defaultValue) const {
    return ValueOr(*ints_, key, defaultValue);
}
float Settings::GetFloat(const std::string& key, float defaultValue) const {
    return ValueOr(*floats_, key, defaultValue);
}
bool Settings::GetBool(const std::string& key, bool defaultValue) const {
    return ValueOr(*bools_, key, defaultValue);
}

void Settings::SetString(const std::string& key, const std::string& value) {
    strings_->insert_or_assign(key, value);
}
void Settings::SetInt(const std::string& key, int32_t value) {
    ints_->insert_or_assign(key, value);
}
void Settings::SetFloat(const std::string& key, float value) {
    floats_->insert_or_assign(key, value);
}
void Settings::SetBool(const std::string& key, bool value) {
    bools_->insert_or_assign(key, value);
}

// Erasing a key that a map lacks does nothing, so no check is needed for the kinds that do not
// hold it.
void Settings::DeleteKey(const std::string& key) {
    strings_->erase(key);
    ints_->erase(key);
    floats_->erase(key);
    bools_->erase(key);
}

// Empties the maps but keeps the pointers, so a record sharing them becomes empty as well.
void Settings::ClearAll() {
    strings_->clear();
    ints_->clear();
    floats_->clear();
    bools_->clear();
}

Settings::Strings Settings::GetStringsMatching(const std::string& match) const {
    Strings result;
    for (const auto& [key, value] : *strings_) {
        // An empty `match` is found in every key and so returns all text entries.
        if (key.find(match) != std::string::npos) {
            result.emplace(key, value);
        }
    }
    return result;
}

Settings Settings::ShallowCopy() const {
    return Settings(std::make_shared<Strings>(*strings_), std::make_shared<Ints>(*ints_),
                    std::make_shared<Floats>(*floats_), std::make_shared<Bools>(*bools_));
}

// Kinds do not displace each other: if this store holds a key as text and `addition` holds it as
// an integer, both entries exist afterwards.
void Settings::AppendSettingsFrom(const Settings& addition) {
    Append(*strings_, *addition.strings_);
    Append(*ints_, *addition.ints_);
    Append(*floats_, *addition.floats_);
    Append(*bools_, *addition.bools_);
}

void Settings::OverrideWithSettingsFrom(const Settings& addition) {
    auto strings = Overridden(*strings_, *addition.strings_);
    auto ints = Overridden(*ints_, *addition.ints_);
    auto floats = Overridden(*floats_, *addition.floats_);
    auto bools = Overridden(*bools_, *addition.bools_);
    // All four replacements must be complete before this call, because it empties the very maps
    // they were built from. Building them first also keeps the result right when `addition` shares
    // maps with this store. References taken earlier from GetStrings and its siblings no longer
    // refer to this store's maps afterwards.
    ClearAll();
    strings_ = std::move(strings);
    ints_ = std::move(ints);
    floats_ = std::move(floats);
    bools_ = std::move(bools);
}

std::string Settings::ToString() const {
    std::string out;
    DumpInto(out, *strings_, "string");
    DumpInto(out, *ints_, "int");
    DumpInto(out, *floats_, "float");
    DumpInto(out, *bools_, "bool");
    return out;
}

std::string Settings::ToString(const std::optional<std::vector<std::string>>& forbidden,
                               const std::optional<std::vector<std::string>>& allowed) const {
    std::string dump = ToString();
    if (!forbidden && !allowed) {
        return dump;
    }
    std::string result;
    bool any = false;
    size_t start = 0;
    while (true) {
        // The dump of a non-empty store ends in "\n", so the last piece is an empty text. With no
        // allowed list that piece is normally kept and restores the final line break: "a : 1
        // (int)\n" splits into "a : 1 (int)" and "", which join to the same text again.
        size_t end = dump.find('\n', start);
        std::string line = dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The fallbacks differ on purpose: a missing forbidden list blocks nothing (false) and a
        // missing allowed list admits everything (true). A line matching both lists is left out.
        // The match covers the whole line, key, value and kind suffix, so the fragment "int" hits
        // every integer entry.
        if (!IsInArray(line, forbidden, false) && IsInArray(line, allowed, true)) {
            if (any) {
                result += '\n';
            }
            result += line;
            any = true;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return result;
}

bool Settings::IsInArray(const std::string& value, const std::optional<std::vector<std::string>>& array,
                         bool deafult) {
    // An empty list has to be handled here, since any_of would answer false for it; as an allowed
    // list it would then drop every line instead of keeping them.
    if (!array || array->empty()) {
        return deafult;
    }
    // Both sides are upper-cased, so the element "Token" is found in "userTOKEN : a (string)". An
    // empty element is found in any value.
    std::string upper = Upper(value);
    return std::any_of(array->begin(), array->end(), [&](const std::string& element) {
        return upper.find(Upper(element)) != std::string::npos;
    });
}

// Nothing is copied, so later changes on either side show up in the other until
// OverrideWithSettingsFrom gives this store new maps.
Settings::SerializableSettings Settings::ToSerializableSettings() const {
    return SerializableSettings(strings_, ints_, floats_, bools_);
}

// A map created for an absent member belongs to the new store alone: the record is constant and
// keeps its null there, so that kind is not shared.
Settings Settings::FromSerializableSettings(const SerializableSettings& other) {
    return Settings(SharedOrNew(other.strings), SharedOrNew(other.ints), SharedOrNew(other.floats),
                    SharedOrNew(other.bools));
}

} // namespace Common::Model
