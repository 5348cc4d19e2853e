/*
 * Wraps OpenSSL's digest, Base64 and cipher calls so that callers see standard types and no
 * OpenSSL state. Contexts are held by unique_ptr and released on every way out. Bad input data
 * comes back as nullopt, while a wrong key or vector size and a failed hash throw.
 */
#include "engine/crypto/Crypto.h"

#include <memory>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace Engine::Crypto {

std::array<uint8_t, 16> Md5(std::string_view bytes) {
    // The context is released even when hashing fails.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size()) {
        throw std::runtime_error("MD5 hashing failed");
    }
    return digest;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    std::string compact;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            compact += c;
        }
    }
    // Padding may stand only at the very end: "TQ==" has 2, while "T===" is refused because its
    // first '=' comes before the last two characters. Without any '=' find gives npos, which
    // passes.
    const size_t padding = compact.ends_with("==") ? 2 : compact.ends_with("=") ? 1 : 0;
    if (compact.size() % 4 != 0 || compact.find('=') < compact.size() - padding) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(compact.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (decoded < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts padding as decoded zero bytes: "TQ==" yields 3, and taking off 2
    // leaves the single byte "M".
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return bytes;
}

std::optional<std::string> DecryptAes256Cbc(std::string_view key, const std::vector<uint8_t>& iv,
                                            const std::vector<uint8_t>& cipherText) {
    if (key.size() != 32 || iv.size() != 16) {
        throw std::invalid_argument("AES-256-CBC needs a 32-byte key and a 16-byte initialisation vector");
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // Decryption may write up to one block beyond the input length, so 16 spare bytes are added.
    std::string plain(cipherText.size() + iv.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int finalWritten = 0;
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), iv.data()) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &written, cipherText.data(),
                          static_cast<int>(cipherText.size())) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        // Leaves no stale entry in the thread's error queue for a later OpenSSL call to pick up.
        // The partly decrypted text is wiped before its memory is released.
        ERR_clear_error();
        Wipe(plain.data(), plain.size());
        return std::nullopt;
    }
    plain.resize(static_cast<size_t>(written + finalWritten));
    return plain;
}

void Wipe(void* bytes, std::size_t size) {
    OPENSSL_cleanse(bytes, size);
}

} // namespace Engine::Crypto
