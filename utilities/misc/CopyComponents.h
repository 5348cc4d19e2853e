#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "utilities/json/FieldDescription.h"
#include "utilities/json/PropertyDescription.h"

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace Common::Utils {

// Copies the described public fields and properties (FieldDescription.h, PropertyDescription.h)
// of one object or component onto another. C++ makes no component of a type known only at run
// time, so the types to copy are named where the copy is asked for.
class CopyComponents {
public:
    // Every described field of Y takes the value of the first described field of T with the same
    // name; one whose value cannot be assigned to it is left as it is, and the next follows.
    template <class T, class Y> static void CopyFields(const T& copyFrom, Y& copyTo) {
        ForEachField<Y>([&](const auto& target) {
            if constexpr (InstanceField<decltype(target)>) {
                bool found = false;
                ForEachField<T>([&](const auto& source) {
                    if constexpr (InstanceField<decltype(source)>) {
                        if (!found && std::strcmp(source.name, target.name) == 0) {
                            found = true;
                            using To = std::remove_cvref_t<decltype(target.Get(copyTo))>;
                            if constexpr (std::is_assignable_v<To&, const typename std::remove_cvref_t<decltype(source)>::Value&>) {
                                target.Get(copyTo) = source.Get(copyFrom);
                            }
                        }
                    }
                });
            }
        });
    }

    // The same with the described properties: each writable one of Y takes the value of the first
    // property of T with its name; one that cannot take it is left as it is.
    template <class T, class Y> static void CopyProperties(const T& copyFrom, Y& copyTo) {
        ForEachProperty<Y>([&](const auto& target) {
            using Target = std::remove_cvref_t<decltype(target)>;
            if constexpr (Target::isWritable) {
                bool found = false;
                ForEachProperty<T>([&](const auto& source) {
                    if (!found && std::strcmp(source.name, target.name) == 0) {
                        found = true;
                        using Source = std::remove_cvref_t<decltype(source)>;
                        if constexpr (std::is_invocable_v<decltype(target.set), Y&, typename Source::Value>) {
                            target.Write(copyTo, source.Read(copyFrom));
                        }
                    }
                });
            }
        });
    }

    // `comp` made a copy of `other`: every writable property, then every field. Nothing (nullptr)
    // when the two are not of the same type.
    template <class T> static T* GetCopyOf(Engine::Component* comp, const T& other) {
        if (comp == nullptr || !(Engine::Type::OfObject(*comp) == Engine::Type::OfObject(other))) {
            return nullptr;
        }
        T* target = dynamic_cast<T*>(comp);
        if (target == nullptr) {
            return nullptr;
        }
        CopyProperties(other, *target);
        CopyFields(other, *target);
        return target;
    }

    // A new T on `go`, made a copy of `toAdd`.
    template <class T> static T* AddComponent(Engine::GameObject* go, const T& toAdd) {
        return GetCopyOf<T>(go->AddComponent<T>(), toAdd);
    }

    // For every component of `copyFrom` of one of the listed types, in order, that `filter` (when
    // given) keeps: the component of exactly that type on `copyTo`, added when there is none,
    // takes its properties (when `copyProperties`) and then its fields. Components of other types
    // are left out.
    template <class... Components>
    static void CopyObjectComponents(const Engine::GameObject* copyFrom, Engine::GameObject* copyTo,
                                     const std::function<bool(Engine::Component*)>& filter, bool copyProperties) {
        std::vector<Engine::Component*> sources;
        for (const auto& component : copyFrom->components()) {
            sources.push_back(component.get());
        }
        for (Engine::Component* source : sources) {
            if (filter && !filter(source)) {
                continue;
            }
            (CopyIfOfType<Components>(source, copyTo, copyProperties) || ...);
        }
    }

    // The component of exactly type T on the object (not one of a type derived from T), or nullptr.
    template <class T> static T* ExactComponent(const Engine::GameObject* object) {
        for (T* component : object->GetComponents<T>()) {
            if (Engine::Type::OfObject(*component) == Engine::Type::Of<T>()) {
                return component;
            }
        }
        return nullptr;
    }

private:
    template <class Field>
    static constexpr bool InstanceField = !std::remove_cvref_t<Field>::isConstant && !std::remove_cvref_t<Field>::isStatic;

    template <class T> static bool CopyIfOfType(Engine::Component* source, Engine::GameObject* copyTo, bool copyProperties) {
        if (!(Engine::Type::OfObject(*source) == Engine::Type::Of<T>())) {
            return false;
        }
        const T& from = *static_cast<T*>(source);
        T* target = ExactComponent<T>(copyTo);
        if (target == nullptr) {
            target = copyTo->AddComponent<T>();
        }
        if (copyProperties) {
            CopyProperties(from, *target);
        }
        CopyFields(from, *target);
        return true;
    }
};

} // namespace Common::Utils
