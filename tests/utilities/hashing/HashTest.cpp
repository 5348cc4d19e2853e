#include "utilities/hashing/Hash.h"

#include <gtest/gtest.h>

namespace {

using Common::Utils::Hash;

TEST(HashTest, CalculateMD5HashOfAsciiAndOfTextOutsideAscii) {
    const struct {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hash::CalculateMD5Hash(c.input), c.digest) << c.input;
    }
    // Each character outside ASCII (two, three or four bytes of UTF-8) counts as one "?".
    EXPECT_EQ(Hash::CalculateMD5Hash("a\xC3\xB3"
                                     "b\xE2\x82\xAC\xF0\x9F\x98\x80"),
              Hash::CalculateMD5Hash("a?b??"));
}

} // namespace
