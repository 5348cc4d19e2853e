#pragma once

#include <charconv>
#include <string>

namespace Tools::Rooms {

// Reads a whole command-line value as a number within [low, high]; false (value untouched) for
// anything else.
template <class T> bool ReadNumberOption(const std::string& text, T low, T high, T& value) {
    T parsed{};
    auto [end, rc] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (rc != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace Tools::Rooms
