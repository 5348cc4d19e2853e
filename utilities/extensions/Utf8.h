#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 decoding and encoding and the invariant culture's simple case mappings, shared by the
// text helpers.
namespace Utf8 {

inline bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// One decoded character: an invalid byte is taken alone as U+FFFD with `valid` false.
struct Decoded {
    char32_t code;
    size_t length;
    bool valid;
};
Decoded DecodeAt(std::string_view text, size_t offset);

// Appends the character's UTF-8 bytes; surrogates and values past U+10FFFF become U+FFFD.
void Append(char32_t code, std::string& out);

// The simple upper- and lower-case mappings of the C library's Unicode tables, independent of
// the process locale (ASCII only when the "C.UTF-8" locale is missing).
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
// The text upper- or lower-cased character by character; bytes that are not UTF-8 stay as they
// are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

} // namespace Utf8
