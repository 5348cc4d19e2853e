#include "utilities/hashing/Md5Hasher.h"

#include <array>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

std::array<unsigned char, 16> Digest(std::string_view input) {
    // The context is released even when hashing fails.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, 16> digest{};
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), input.data(), input.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size()) {
        throw std::runtime_error("MD5 hashing failed");
    }
    return digest;
}

} // namespace

std::string Md5Hasher::GetMd5Hash(std::string_view input) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : Digest(input)) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0f];
    }
    return hex;
}

int64_t Md5Hasher::GetHalfHash(std::string_view key) {
    std::array<unsigned char, 16> digest = Digest(key);
    uint64_t half = 0;
    for (size_t i = 0; i < 8; ++i) {
        half = (half << 8) | digest[i];
    }
    return static_cast<int64_t>(half);
}
