#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Engine {

class Object;

// Run-time description of a C++ type: its dotted full name ("Common.Managers.StatsManager" for
// Common::Managers::StatsManager), its short name ("StatsManager"), identity and "is a" tests on
// live objects. There is one Type per C++ type; compare them by address or with ==.
//
// A class may declare its direct base with ENGINE_TYPE(Self, Base); that declared chain is what
// Base() walks (the event bus delivers along it). Classes without the declaration have no base.
class Type {
public:
    template <class T> static const Type& Of();

    const std::string& FullName() const { return fullName_; }
    const std::string& Name() const { return shortName_; }
    std::type_index Index() const { return index_; }
    // The declared direct base, or nullptr at the root of a declared chain.
    const Type* Base() const;
    // True when this type is `other` or lies below it on the declared base chain.
    bool IsSubclassOrSame(const Type& other) const;
    // True when `object` is of this type or of a type derived from it. Uses C++ RTTI, so base
    // classes and interfaces count whether or not they were declared with ENGINE_TYPE.
    bool IsInstance(const Object* object) const;

    bool operator==(const Type& other) const { return this == &other; }

    // "Common.Managers.StatsManager" from the C++ type.
    static std::string DottedName(const std::type_info& info);
    // The Type of an object's dynamic class.
    static const Type& OfObject(const Object& object);

    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

private:
    using InstanceTest = bool (*)(const Object*);
    using BaseGetter = const Type& (*)();
    explicit Type(const std::type_info& info);
    static const Type& Register(const std::type_info& info, InstanceTest test, BaseGetter base);

    std::type_index index_;
    const std::type_info* info_;
    std::string fullName_;
    std::string shortName_;
    InstanceTest isInstance_ = nullptr;
    BaseGetter base_ = nullptr;
};

namespace Detail {
template <class T, class = void> struct DeclaredBase { static constexpr const Type& (*get)() = nullptr; };
template <class T> struct DeclaredBase<T, std::void_t<typename T::EngineSelf, typename T::EngineBase>> {
    // Only the class that wrote the declaration gets that base; subclasses inherit the typedefs
    // and must not be mistaken for it.
    static constexpr const Type& (*get)() = std::is_same_v<typename T::EngineSelf, T>
                                                ? &Type::Of<typename T::EngineBase>
                                                : nullptr;
};
template <class T> bool IsInstanceOf(const Object* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return dynamic_cast<const T*>(object) != nullptr;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const T*>(object) != nullptr;
    } else {
        return false;
    }
}
} // namespace Detail

template <class T> const Type& Type::Of() {
    static const Type& type = Register(typeid(T), &Detail::IsInstanceOf<T>, Detail::DeclaredBase<T>::get);
    return type;
}

template <class T> const Type& TypeOf() {
    return Type::Of<T>();
}

} // namespace Engine

// Declares the direct base of a class for Type::Base() chains.
#define ENGINE_TYPE(Self, BaseClass)                                                                         \
public:                                                                                                      \
    using EngineSelf = Self;                                                                                 \
    using EngineBase = BaseClass;

template <> struct std::hash<Engine::Type> {
    size_t operator()(const Engine::Type& t) const noexcept {
        return std::hash<std::type_index>()(t.Index());
    }
};
