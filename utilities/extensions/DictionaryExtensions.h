#pragma once

namespace Common::Utils::DictionaryExtensions {

// Afterwards the key maps to value, whether it was present or not.
template <class Map, class Key, class Value>
void AddOrReplace(Map& dict, const Key& key, const Value& value) {
    dict.insert_or_assign(key, value);
}

// Adds the pair and answers true when the key is absent; answers false and changes nothing
// when it is present.
template <class Map, class Key, class Value>
bool AddIfNotExists(Map& dict, const Key& key, const Value& value) {
    return dict.try_emplace(key, value).second;
}

// Adds value to the key's count, or stores value when the key is absent.
template <class Map, class Key> void AddToValueOrCreate(Map& dict, const Key& key, int value) {
    auto [entry, added] = dict.try_emplace(key, value);
    if (!added) {
        entry->second += value;
    }
}

} // namespace Common::Utils::DictionaryExtensions
