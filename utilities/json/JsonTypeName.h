/*
 * Classifies C++ types at compile time and spells their names for failure texts. The traits and
 * concepts select the branches of the JSON and XML templates, and JsonTypeName uses them itself,
 * recursing into element, key and value types. Its branch order matters, because some types
 * satisfy more than one test.
 */
#pragma once

#include "engine/object/Type.h"
#include "utilities/json/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Common::Utils {

template <class T> std::string JsonTypeName();

namespace JsonDetail {

// Matches templates whose parameters are all types, whatever their number, so a defaulted
// allocator or comparator does no harm.
template <class T, template <class...> class Template> struct IsSpecialisation : std::false_type {};
template <template <class...> class Template, class... Args>
struct IsSpecialisation<Template<Args...>, Template> : std::true_type {};

template <class T>
concept MapLike = !std::is_same_v<T, Json> && requires {
    typename T::key_type;
    typename T::mapped_type;
};

// Json and std::string both have a value_type and push_back, so without the exclusions they would
// be taken for lists. A std::set has no push_back and does not qualify.
template <class T>
concept ListLike = !std::is_same_v<T, Json> && !std::is_same_v<T, std::string> && !MapLike<T> &&
                   requires(T list, typename T::value_type item) {
    list.push_back(item);
};

template <class T>
concept Nullable = IsSpecialisation<T, std::optional>::value || IsSpecialisation<T, std::shared_ptr>::value;

} // namespace JsonDetail

// The full name of a mapped type as the mapper's failure texts give it: "int32", "float",
// "string", "list<int32>", "map<string, bool>", "object" for any value, and the dotted full name
// of a record ("Common.Model.Settings.SerializableSettings").
template <class T> std::string JsonTypeName() {
    using JsonDetail::IsSpecialisation;
    if constexpr (std::is_same_v<T, Json>) {
        return "object";
    } else if constexpr (std::is_same_v<T, bool>) {
        // Must come before the integral test: bool is an unsigned integral type and would
        // otherwise be named by its size.
        return "bool";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_integral_v<T>) {
        // The size gives the width: int16_t has 2 bytes, so 8 * 2 makes "int16", and uint8_t makes
        // "uint8".
        return std::string(std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "string";
    } else if constexpr (IsSpecialisation<T, std::optional>::value) {
        // The wrapper leaves no trace in the name: std::optional<int32_t> reads "int32".
        return JsonTypeName<typename T::value_type>();
    } else if constexpr (IsSpecialisation<T, std::shared_ptr>::value) {
        return JsonTypeName<typename T::element_type>();
    } else if constexpr (JsonDetail::MapLike<T>) {
        return "map<" + JsonTypeName<typename T::key_type>() + ", " +
               JsonTypeName<typename T::mapped_type>() + ">";
    } else if constexpr (JsonDetail::ListLike<T>) {
        return "list<" + JsonTypeName<typename T::value_type>() + ">";
    } else {
        return Engine::Type::Of<T>().FullName();
    }
}

} // namespace Common::Utils
