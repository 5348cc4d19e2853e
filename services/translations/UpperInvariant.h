#pragma once

#include <string>
#include <string_view>

namespace Common::Managers {

// The UTF-8 text upper-cased by the invariant culture's rules, character by character (each
// character's simple upper-case mapping); bytes that are not UTF-8 stay as they are.
std::string UpperInvariant(std::string_view text);

} // namespace Common::Managers
