#pragma once

#include "engine/object/Type.h"

#include <vector>

namespace Common::Utils::TypesExtension {

// The type, then its declared base, and so on up to the root of its declared chain.
inline std::vector<const Engine::Type*> TypeHierarchy(const Engine::Type& type) {
    std::vector<const Engine::Type*> hierarchy;
    for (const Engine::Type* t = &type; t; t = t->Base()) {
        hierarchy.push_back(t);
    }
    return hierarchy;
}

inline int GetDepthOfInheritance(const Engine::Type& type) {
    return static_cast<int>(TypeHierarchy(type).size());
}

} // namespace Common::Utils::TypesExtension
