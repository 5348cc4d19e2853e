#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Digests, encodings and ciphers the game needs, on OpenSSL, which only engine/crypto includes.
namespace Engine::Crypto {

// The MD5 digest (RFC 1321) of the bytes; std::runtime_error when hashing fails.
std::array<uint8_t, 16> Md5(std::string_view bytes);

// Standard Base64 (white space ignored, padding required); nullopt when the text is not Base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

// AES-256-CBC decryption with PKCS7 padding; `key` holds 32 bytes and `iv` 16 (std::invalid_argument
// otherwise). Nullopt when the cipher text or its padding is invalid.
std::optional<std::string> DecryptAes256Cbc(std::string_view key, const std::vector<uint8_t>& iv,
                                            const std::vector<uint8_t>& cipherText);

// Overwrites the bytes with zeros in a way the optimiser keeps: for secrets about to be freed.
void Wipe(void* bytes, std::size_t size);

} // namespace Engine::Crypto
