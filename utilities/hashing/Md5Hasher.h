#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// MD5 digests of texts: the hex digest, and the signed 64-bit number of its first half (the
// numeric game id of match events).
class Md5Hasher {
public:
    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hex digits, in digest order.
    static std::string GetMd5Hash(std::string_view input);
    // The first eight digest bytes read most significant first as a two's-complement number
    // (the first 16 hex digits parsed as a signed 64-bit value).
    static int64_t GetHalfHash(std::string_view key);
};
