#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace Common::Utils {

// The public fields of a record, in order, for the JSON mapper, the JSON writer and the XML
// serialiser. A record lists them in a static FieldDescription() (or a specialisation of
// FieldDescriptionOf for a type it cannot change), one line per field: its own fields first,
// then its base type's, for example
//
//     struct Score : Entry {
//         int32_t points = 0;
//         std::string player;
//         static inline int32_t version = 2;
//         static constexpr int32_t Limit = 10;
//         static auto FieldDescription() {
//             using namespace Common::Utils;
//             return std::tuple_cat(std::tuple{
//                 Field("points", &Score::points),
//                 Field("player", &Score::player, Required),
//                 Field("version", &Score::version),
//                 Constant("Limit", &Score::Limit),
//             }, FieldDescriptionOf<Entry>::Get());
//         }
//     };
//
// A record is default-constructible; construction gives every field its initial value.

// Marks a field that a record's JSON object must name.
struct RequiredMark {};
inline constexpr RequiredMark Required{};

// An instance field.
template <class Owner, class T> struct MemberField {
    using Value = T;
    static constexpr bool isConstant = false;
    static constexpr bool isStatic = false;
    const char* name;
    T Owner::*member;
    bool required;
    template <class Record> T& Get(Record& record) const { return record.*member; }
    template <class Record> const T& Get(const Record& record) const { return record.*member; }
};

// A static field: one variable shared by every instance, read and written like a member.
template <class T> struct StaticField {
    using Value = T;
    static constexpr bool isConstant = false;
    static constexpr bool isStatic = true;
    const char* name;
    T* variable;
    bool required;
    template <class Record> T& Get(Record&) const { return *variable; }
    template <class Record> const T& Get(const Record&) const { return *variable; }
};

// A compile-time constant: described, but neither written nor read.
template <class T> struct ConstantField {
    using Value = T;
    static constexpr bool isConstant = true;
    static constexpr bool isStatic = true;
    const char* name;
    const T* value;
    bool required = false;
};

template <class Owner, class T> constexpr MemberField<Owner, T> Field(const char* name, T Owner::*member) {
    return {name, member, false};
}
template <class Owner, class T>
constexpr MemberField<Owner, T> Field(const char* name, T Owner::*member, RequiredMark) {
    return {name, member, true};
}
template <class T>
requires(!std::is_const_v<T>) constexpr StaticField<T> Field(const char* name, T* variable) {
    return {name, variable, false};
}
template <class T>
requires(!std::is_const_v<T>) constexpr StaticField<T> Field(const char* name, T* variable, RequiredMark) {
    return {name, variable, true};
}
template <class T> constexpr ConstantField<T> Constant(const char* name, const T* value) {
    return {name, value};
}

template <class T> struct FieldDescriptionOf {};
template <class T>
requires requires {
    T::FieldDescription();
}
struct FieldDescriptionOf<T> {
    static auto Get() { return T::FieldDescription(); }
};

template <class T>
concept DescribedRecord = std::is_class_v<T> && requires {
    FieldDescriptionOf<T>::Get();
};

// Calls visit(field) for every described field of T, in order.
template <class T, class Visit> void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, FieldDescriptionOf<T>::Get());
}

// The number of described fields; 0 for a type without a description.
template <class T> constexpr size_t FieldCount() {
    if constexpr (DescribedRecord<T>) {
        return std::tuple_size_v<decltype(FieldDescriptionOf<T>::Get())>;
    } else {
        return 0;
    }
}

} // namespace Common::Utils
