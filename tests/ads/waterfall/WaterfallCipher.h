/*
 * Builds encrypted payloads from fresh random keys, so that tests need no stored key or cipher
 * text. Encrypt puts a random initialisation vector in front of the cipher text, and Base64 turns
 * such bytes into text. A failure in OpenSSL's random or cipher calls is thrown.
 */
#pragma once

#include "ads/waterfall/AdWaterfallConfig.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <string>
#include <vector>

// What a server does to send the waterfall's configuration encrypted, with keys made for a test.
namespace WaterfallTesting {

using Bytes = std::vector<unsigned char>;

inline Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no random bytes");
    }
    return bytes;
}

// A fresh key of 32 letters and digits.
inline std::string RandomKey() {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string key;
    for (unsigned char byte : RandomBytes(32)) {
        // The modulus is 62 and not the array's size, which also counts the terminating zero.
        key += alphabet[byte % 62];
    }
    return key;
}

inline std::string Base64(const Bytes& bytes) {
    // Every started group of three bytes becomes four characters, and EVP_EncodeBlock also writes
    // a terminating zero: 16 bytes need 24 + 1. The resize below drops that extra character.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// A random initialisation vector followed by the AES-256-CBC cipher text of `plain`.
inline Bytes Encrypt(const std::string& key, const std::string& plain) {
    using Common::Waterfall::AdWaterfallConfig;
    Bytes bytes = RandomBytes(AdWaterfallConfig::IV_SIZE);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    // Padding adds between one byte and a whole block, so 16 bytes of plain text become 32. The
    // spare room is the vector's size, which for AES-CBC equals one block.
    Bytes cipher(plain.size() + AdWaterfallConfig::IV_SIZE);
    int written = 0;
    int finalWritten = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), bytes.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher.data(), &written,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &finalWritten) != 1) {
        throw std::runtime_error("encryption failed");
    }
    bytes.insert(bytes.end(), cipher.begin(), cipher.begin() + written + finalWritten);
    return bytes;
}

} // namespace WaterfallTesting
