#pragma once

#include <string>
#include <string_view>

namespace Common::Utils {

class Hash {
public:
    // The MD5 digest of the text as ASCII (every character outside ASCII counts as one "?"), as
    // 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view input);
};

} // namespace Common::Utils
