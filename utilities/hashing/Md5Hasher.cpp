/*
 * Formats MD5 digests as hex text or as a signed number.
 */
#include "utilities/hashing/Md5Hasher.h"

#include "engine/crypto/Crypto.h"

#include <array>
#include <cstdint>

std::string Md5Hasher::GetMd5Hash(std::string_view input) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : Engine::Crypto::Md5(input)) {
        // The high four bits come first, so 0x3f becomes "3f".
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0f];
    }
    return hex;
}

int64_t Md5Hasher::GetHalfHash(std::string_view key) {
    const std::array<uint8_t, 16> digest = Engine::Crypto::Md5(key);
    uint64_t half = 0;
    for (size_t i = 0; i < 8; ++i) {
        // Shifting stays unsigned; a first byte of 0x80 or more makes the returned number
        // negative.
        half = (half << 8) | digest[i];
    }
    return static_cast<int64_t>(half);
}
