#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Crypto::DecodeBase64;

TEST(CryptoTest, Base64DecodesStandardTextAndRefusesAnythingElse) {
    const struct {
        const char* text;
        std::optional<std::string> bytes;
    } cases[] = {
        {"aGVsbG8=", "hello"},      {"aGVs\r\n bG8h", "hello!"}, {"", ""},
        {"aGVsbG8", std::nullopt},  // a length that is not a multiple of four
        {"aGV=bG8=", std::nullopt}, // padding inside the text
        {"aGVsbG8*", std::nullopt}, // a character outside the alphabet
    };
    for (const auto& c : cases) {
        const std::optional<std::vector<uint8_t>> decoded = DecodeBase64(c.text);
        ASSERT_EQ(decoded.has_value(), c.bytes.has_value()) << c.text;
        if (decoded) {
            EXPECT_EQ(std::string(decoded->begin(), decoded->end()), *c.bytes) << c.text;
        }
    }
}

TEST(CryptoTest, DecryptionRefusesKeysAndVectorsOfTheWrongSize) {
    const std::vector<uint8_t> block(16, 0);
    EXPECT_THROW(Engine::Crypto::DecryptAes256Cbc(std::string(31, 'k'), block, block), std::invalid_argument);
    EXPECT_THROW(Engine::Crypto::DecryptAes256Cbc(std::string(32, 'k'), std::vector<uint8_t>(15), block),
                 std::invalid_argument);
    // Cipher text without its padded last block is no plain text.
    EXPECT_FALSE(Engine::Crypto::DecryptAes256Cbc(std::string(32, 'k'), block, {}).has_value());
}

} // namespace
