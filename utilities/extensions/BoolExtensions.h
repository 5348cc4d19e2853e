/*
 * Returns the opposite value; the caller's own variable stays unchanged.
 */
#pragma once

namespace BoolExtensions {

constexpr bool Toggle(bool item) {
    return !item;
}

} // namespace BoolExtensions
