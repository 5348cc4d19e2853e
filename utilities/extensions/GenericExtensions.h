#pragma once

#include <vector>

namespace Common::Utils::GenericExtensions {

// A new list holding just tobject.
template <class T> std::vector<T> AsList(const T& tobject) {
    return std::vector<T>{tobject};
}

} // namespace Common::Utils::GenericExtensions
