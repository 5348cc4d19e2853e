/*
 * Converts between UTF-8 bytes and code points and builds case mapping on top of that. The text
 * overloads decode one character at a time, map its code point and encode it again, so the result
 * can differ in byte length from the input.
 */
#include "utilities/extensions/Utf8.h"

#include "utilities/extensions/UnicodeLocale.h"

#include <locale.h>
#include <wctype.h>

namespace Utf8 {

// The offset must lie inside the text, because the lead byte is read before any bounds check.
Decoded DecodeAt(std::string_view text, size_t offset) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(offset);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || offset + length > text.size()) {
        return {0xFFFD, 1, false};
    }
    // The mask keeps the payload bits of the lead byte, and each continuation byte adds six more.
    // For C3 A9 the length is 2, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(offset + i))) {
            return {0xFFFD, 1, false};
        }
        code = (code << 6) | (byte(offset + i) & 0x3F);
    }
    return {code, length, true};
}

void Append(char32_t code, std::string& out) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC, for example, splits into 2, 0x02 and 0x2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char32_t ToUpper(char32_t c) {
    // ASCII never needs the locale, and a null locale must not reach towupper_l, so other
    // characters then come back unchanged.
    if (c < 0x80 || !UnicodeLocale()) {
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    }
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), UnicodeLocale()));
}

char32_t ToLower(char32_t c) {
    if (c < 0x80 || !UnicodeLocale()) {
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    }
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), UnicodeLocale()));
}

namespace {
template <class Map> std::string MapCharacters(std::string_view text, Map map) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        Decoded d = DecodeAt(text, i);
        if (d.valid) {
            Append(map(d.code), result);
        } else {
            // Copies the raw byte instead of the U+FFFD that DecodeAt reports; the length of 1
            // then moves on to the next byte.
            result += text[i];
        }
        i += d.length;
    }
    return result;
}
} // namespace

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, [](char32_t c) { return ToUpper(c); });
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, [](char32_t c) { return ToLower(c); });
}

} // namespace Utf8
