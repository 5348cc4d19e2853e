/*
 * Keeps a single Type per C++ type in a process-wide map that a mutex guards. An entry is made
 * either by Register, which Type::Of<T>() runs once per T, or by OfObject, which looks up an
 * object's dynamic class. Whichever comes first creates it, and both return the same address,
 * which is what makes comparing Types by address work. Names are derived once, when the entry is
 * built.
 */
#include "engine/object/Type.h"

#include "engine/object/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    // Held by pointer so that a Type keeps its address when the map rehashes.
    std::unordered_map<std::type_index, std::unique_ptr<Type>> types;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

std::string ShortName(const std::string& fullName) {
    // The last dotted segment outside template arguments.
    int depth = 0;
    // For "A.B<C.D>" the dot inside the brackets is skipped, start ends at 2, and cutting "B<C.D>"
    // at '<' leaves "B".
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (c == '.' && depth == 0) {
            start = i + 1;
        }
    }
    std::string name = fullName.substr(start);
    return name.substr(0, name.find('<'));
}

} // namespace

Type::Type(const std::type_info& info)
    : index_(info), info_(&info), fullName_(DottedName(info)), shortName_(ShortName(fullName_)) {}

std::string Type::DottedName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw type name is used instead.
    std::string name = status == 0 && demangled ? demangled.get() : info.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

const Type& Type::Register(const std::type_info& info, InstanceTest test, BaseGetter base) {
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    auto& slot = reg.types[std::type_index(info)];
    if (!slot) {
        slot.reset(new Type(info));
    }
    // Set even on an entry OfObject made earlier. The base getter is stored, not called: it may
    // lead back into Register, which would lock the same non-recursive mutex again.
    slot->isInstance_ = test;
    slot->base_ = base;
    return *slot;
}

const Type& Type::OfObject(const Object& object) {
    const std::type_info& info = typeid(object);
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    auto& slot = reg.types[std::type_index(info)];
    if (!slot) {
        // Seen only dynamically so far: exact-type tests until Of<T>() fills in the rest.
        slot.reset(new Type(info));
    }
    return *slot;
}

const Type* Type::Base() const {
    return base_ ? &base_() : nullptr;
}

bool Type::IsSubclassOrSame(const Type& other) const {
    for (const Type* t = this; t; t = t->Base()) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

bool Type::IsInstance(const Object* object) const {
    if (!object) {
        return false;
    }
    if (isInstance_) {
        return isInstance_(object);
    }
    return typeid(*object) == *info_;
}

} // namespace Engine
