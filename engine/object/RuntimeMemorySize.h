#pragma once

#include "engine/object/EngineObject.h"

#include <cstddef>
#include <string>

namespace Engine {

// An object that knows what it holds at run time (buffers, containers) reports its size itself.
class IRuntimeMemorySized {
public:
    virtual ~IRuntimeMemorySized() = default;
    // The object itself (sizeof its class) and what it owns, in bytes.
    virtual std::size_t RuntimeMemorySize() const = 0;
};

// The bytes a string keeps outside itself: none while it fits in its own buffer.
inline std::size_t HeapMemorySize(const std::string& text) {
    const auto* inside = reinterpret_cast<const char*>(&text);
    const bool inBuffer = text.data() >= inside && text.data() < inside + sizeof(std::string);
    return inBuffer ? 0 : text.capacity() + 1;
}

// An estimate of the memory an object known as T holds at run time, in bytes: its own report
// when it makes one, else sizeof(T) and its name's characters (an object of a larger subclass is
// then undercounted).
template <class T> std::size_t RuntimeMemorySizeOf(const T& object) {
    if (const auto* sized = dynamic_cast<const IRuntimeMemorySized*>(&object)) {
        return sized->RuntimeMemorySize();
    }
    return sizeof(T) + HeapMemorySize(object.GetName());
}

} // namespace Engine
