#include "utilities/hashing/Md5Hasher.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Expected values: `printf '%s' TEXT | md5sum`, and its first 16 hex digits read as a signed
// 64-bit number.
TEST(Md5HasherTest, DigestsAndHalfHashes) {
    struct Case {
        std::string text;
        std::string digest;
        int64_t half;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", -3162216497309240828},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", -8070080442485551184},
        {"No_multi12345", "84b702d4441596db164e708ecffa8e11", -8883628629266426149},
        {"Ünïcödé", "102ea64e403ab307d9bc065e12acd34e", 1166052208550785799},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Md5Hasher::GetMd5Hash(c.text), c.digest) << c.text;
        EXPECT_EQ(Md5Hasher::GetHalfHash(c.text), c.half) << c.text;
    }
}

} // namespace
