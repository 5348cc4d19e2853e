#pragma once

#include "engine/random/Random.h"

#include <type_traits>
#include <vector>

namespace Common::Utils::ListExtensions {

// True for a missing (null) or empty list.
template <class List> bool IsNullOrEmpty(const List* data) {
    return data == nullptr || data->empty();
}
template <class List>
requires(!std::is_pointer_v<List>) bool IsNullOrEmpty(const List& data) {
    return data.empty();
}

// The last element, or the default value of T for an empty list.
template <class T> T GetLastItem(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

// An element at a uniformly drawn index (the engine's shared random source), or the default
// value of T for an empty list.
template <class T> T GetRandomItem(const std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace Common::Utils::ListExtensions
