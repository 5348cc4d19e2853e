#include "utilities/hashing/Hash.h"

#include "utilities/hashing/Md5Hasher.h"

namespace Common::Utils {

std::string Hash::CalculateMD5Hash(std::string_view input) {
    // The input is UTF-8: a lead byte starts a character and continuation bytes (10xxxxxx) belong
    // to the character before them.
    std::string ascii;
    ascii.reserve(input.size());
    for (char c : input) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ascii += c;
        } else if ((byte & 0xC0) != 0x80) {
            ascii += '?';
        }
    }
    return Md5Hasher::GetMd5Hash(ascii);
}

} // namespace Common::Utils
