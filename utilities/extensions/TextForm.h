#pragma once

#include "engine/object/Type.h"
#include "utilities/extensions/NumberFormat.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Common::Utils {

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// The text form of a value in the invariant culture: texts as they are, integers in plain
// decimal, floats in the general numeric form, booleans as "True" or "False", a character as
// itself, a value with a ToString() member as its text, anything else as its type's full name.
template <class T> std::string TextForm(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return InvariantText(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return InvariantText(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else {
        return Engine::Type::Of<T>().FullName();
    }
}

} // namespace Common::Utils
