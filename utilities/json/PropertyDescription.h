#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>

namespace Common::Utils {

// The public properties of a type: values it shows through a getter and, when they may be
// written, a setter. A type lists them in a static PropertyDescription() (or a specialisation of
// PropertyDescriptionOf), for example
//
//     class Gauge {
//     public:
//         float level() const;
//         void setLevel(float level);
//         int steps() const;
//         static auto PropertyDescription() {
//             using namespace Common::Utils;
//             return std::tuple{Property("level", &Gauge::level, &Gauge::setLevel),
//                               Property("steps", &Gauge::steps)};
//         }
//     };
//
// Fields are described apart (FieldDescription.h).
template <class Owner, class Get, class Set> struct PropertyAccess {
    using Value = std::decay_t<std::invoke_result_t<Get, const Owner&>>;
    static constexpr bool isWritable = !std::is_same_v<Set, std::nullptr_t>;
    const char* name;
    Get get;
    Set set;
    template <class Record> Value Read(const Record& record) const { return std::invoke(get, record); }
    template <class Record, class V> void Write(Record& record, V&& value) const {
        std::invoke(set, record, std::forward<V>(value));
    }
};

template <class Owner, class Get>
constexpr PropertyAccess<Owner, Get Owner::*, std::nullptr_t> Property(const char* name, Get Owner::*get) {
    return {name, get, nullptr};
}
template <class Owner, class Get, class Set>
constexpr PropertyAccess<Owner, Get Owner::*, Set Owner::*> Property(const char* name, Get Owner::*get, Set Owner::*set) {
    return {name, get, set};
}

template <class T> struct PropertyDescriptionOf {};
template <class T>
requires requires {
    T::PropertyDescription();
}
struct PropertyDescriptionOf<T> {
    static auto Get() { return T::PropertyDescription(); }
};

template <class T>
concept PropertiesDescribed = std::is_class_v<T> && requires {
    PropertyDescriptionOf<T>::Get();
};

// Calls visit(property) for every described property of T, in order; nothing for a type without
// a description.
template <class T, class Visit> void ForEachProperty(Visit&& visit) {
    if constexpr (PropertiesDescribed<T>) {
        std::apply([&](const auto&... properties) { (visit(properties), ...); }, PropertyDescriptionOf<T>::Get());
    }
}

} // namespace Common::Utils
