#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine {

class Component;

namespace Detail {

// What one dynamic_cast from a component's vtable to T gave: the offset of its T part, or none.
struct CastMemo {
    const void* vtable = nullptr;
    std::ptrdiff_t offset = 0;
    bool found = false;
};

} // namespace Detail

// dynamic_cast<T*>(component), remembered per vtable. A dynamic_cast answers from the vtable of
// the object alone (the offset to the whole object and its class), so the answer for one vtable
// holds for every object that has it; a full dynamic_cast, which walks the class tree comparing
// class names, runs only when a vtable meets T on this thread for the first time (or again after
// another vtable took its slot). The component queries ask this of every component they look at.
template <class T> T* ComponentCast(Component* component) {
    static_assert(std::is_polymorphic_v<T>, "a component query names a polymorphic type");
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else {
        if (!component) {
            return nullptr;
        }
        const void* vtable = nullptr;
        std::memcpy(&vtable, static_cast<const void*>(component), sizeof vtable);
        constexpr std::size_t Slots = 32;
        static thread_local Detail::CastMemo memo[Slots];
        // Vtables lie a few words apart: a multiplicative hash spreads them over the slots.
        const std::uint64_t key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(vtable)) *
                                 UINT64_C(0x9E3779B97F4A7C15);
        Detail::CastMemo& slot = memo[key >> 59];
        if (slot.vtable != vtable) {
            T* cast = dynamic_cast<T*>(component);
            slot.vtable = vtable;
            slot.found = cast != nullptr;
            slot.offset = cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) -
                                     reinterpret_cast<char*>(component)
                               : 0;
        }
        return slot.found ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + slot.offset) : nullptr;
    }
}

} // namespace Engine
