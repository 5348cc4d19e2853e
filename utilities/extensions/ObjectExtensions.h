#pragma once

#include "utilities/extensions/BoolExtensions.h"
#include "utilities/json/XMLSerializationExtensions.h"

#include <memory>
#include <optional>

namespace Common::Utils::ObjectExtensions {

// True when obj is not null (a pointer, std::optional or smart pointer that holds a value); a
// plain value always has one.
template <class T> bool HasValue(const T& obj) {
    if constexpr (std::is_pointer_v<T> || JsonDetail::Nullable<T>) {
        return static_cast<bool>(obj);
    } else {
        return true;
    }
}

// obj as a T when it is a T or derives from one, else null.
template <class T, class U> T* As(U* obj) {
    return dynamic_cast<T*>(obj);
}
template <class T, class U> const T* As(const U* obj) {
    return dynamic_cast<const T*>(obj);
}
template <class T, class U> bool IsA(const U* obj) {
    return dynamic_cast<const T*>(obj) != nullptr;
}
template <class T, class U> bool IsNotA(const U* obj) {
    return BoolExtensions::Toggle(IsA<T>(obj));
}

// A deep copy made by writing the item as XML text and reading that text back; null for null.
template <class T> T Clone(const T& item) {
    if constexpr (JsonDetail::Nullable<T>) {
        if (!item) {
            return T();
        }
        using Element = typename XmlDetail::Underlying<T>::Type;
        if constexpr (JsonDetail::IsSpecialisation<T, std::optional>::value) {
            return T(Clone(*item));
        } else {
            return std::make_shared<Element>(Clone(*item));
        }
    } else {
        return *XMLSerializationExtensions::XMLDeserialize_ToObject<T>(
            XMLSerializationExtensions::XMLSerialize_ToString(item));
    }
}

} // namespace Common::Utils::ObjectExtensions
