#pragma once

#include <unordered_set>
#include <vector>

namespace Common::Utils {

// A hash set kept for a serialiser as a list.
template <class T> class SerializableSet {
public:
    std::vector<T> setItems;
    std::unordered_set<T> hashSet;

    std::unordered_set<T>& GetSet() { return hashSet; }

    void OnBeforeSerialize() { setItems.assign(hashSet.begin(), hashSet.end()); }
    // Merges the stored list into the set and empties the list.
    void OnAfterDeserialize() {
        hashSet.insert(setItems.begin(), setItems.end());
        setItems.clear();
    }
};

} // namespace Common::Utils
