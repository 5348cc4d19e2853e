#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Common::Utils {

namespace SerializableDetail {
template <class T> bool IsNull(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_same_v<T, std::nullptr_t>) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else if constexpr (requires {
                             static_cast<bool>(value);
                             value.get();
                         }) {
        return !value;
    } else {
        return false;
    }
}
} // namespace SerializableDetail

// A hash dictionary kept for a serialiser as two parallel lists: keysItems[i] maps to valueItems[i].
// OnBeforeSerialize fills the lists from the dictionary, OnAfterDeserialize rebuilds the
// dictionary from them.
template <class TKey, class TValue> class SerializableDictionary {
public:
    std::vector<TKey> keysItems;
    std::vector<TValue> valueItems;
    std::unordered_map<TKey, TValue> dictionary;

    // The working dictionary itself.
    std::unordered_map<TKey, TValue>& GetDict() { return dictionary; }
    // A present key is std::invalid_argument.
    void Add(const TKey& key, const TValue& value) {
        if (!dictionary.try_emplace(key, value).second) {
            throw std::invalid_argument("An item with the same key has already been added");
        }
    }
    bool AddIfCan(const TKey& key, const TValue& value) { return dictionary.try_emplace(key, value).second; }
    bool Contains(const TKey& key) const { return dictionary.contains(key); }
    // Reading an absent key is std::out_of_range.
    const TValue& operator[](const TKey& key) const { return dictionary.at(key); }
    void Set(const TKey& key, const TValue& value) { dictionary.insert_or_assign(key, value); }

    void OnBeforeSerialize() {
        keysItems.clear();
        valueItems.clear();
        for (const auto& [key, value] : dictionary) {
            keysItems.push_back(key);
            valueItems.push_back(value);
        }
    }

    // Walks the keys until the first null one; a key listed twice keeps its last value. A value
    // list shorter than the keys read is std::out_of_range.
    void OnAfterDeserialize() {
        dictionary.clear();
        for (size_t i = 0; i < keysItems.size() && !SerializableDetail::IsNull(keysItems[i]); ++i) {
            dictionary.insert_or_assign(keysItems[i], valueItems.at(i));
        }
    }
};

} // namespace Common::Utils
