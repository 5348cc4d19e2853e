/*
 * A plain aggregate of two values; both members are value-initialised, so a default Pair<int, int>
 * equals Pair(0, 0).
 */
#pragma once

#include <utility>

namespace Common::Utils {

// Two values held together.
template <class T1, class T2> struct Pair {
    T1 First{};
    T2 Second{};

    Pair() = default;
    Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}
    bool operator==(const Pair&) const = default;
};

} // namespace Common::Utils
