/*
 * Upper-cases UTF-8 text without regard to the process locale. UpperInvariant walks the bytes,
 * decoding one code point, mapping it with Upper and encoding it again, while bytes that Decode
 * refuses are copied unchanged.
 */
#include "services/translations/UpperInvariant.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace Common::Managers {

namespace {

// The C library's Unicode case mapping, independent of the process locale.
locale_t UnicodeLocale() {
    // Created on first use and kept for the whole run. It is null when the system has no such
    // locale, which Upper checks for.
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

// The code point starting at `at` and its length in bytes; length 0 for bytes that are not a
// well-formed sequence.
std::pair<char32_t, size_t> Decode(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // Checked before the following bytes are read, so a sequence cut off by the end of the text is
    // refused without reading past it.
    if (length == 0 || at + length > text.size()) {
        return {0, 0};
    }
    // The mask strips the length marker: for two bytes 0x7F >> 2 is 0x1F, so 0xC3 leaves 3. A
    // following 0xA9 adds its low six bits, giving 3 * 64 + 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    return {code, length};
}

// Reverses Decode, choosing the length by the size of the code: 0xC9 becomes 0xC3 0x89.
void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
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

char32_t Upper(char32_t c) {
    if (c < 0x80 || !UnicodeLocale()) {
        // Without the locale only a to z change, and other characters pass through.
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    }
    // Maps one code point to one, so "ß" cannot become "SS".
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), UnicodeLocale()));
}

} // namespace

std::string UpperInvariant(std::string_view text) {
    std::string result;
    // Only a first estimate, since an upper-case form may need a different number of bytes.
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto [code, length] = Decode(text, i);
        if (length == 0) {
            result += text[i];
            // Steps a single byte, so decoding can resume at the very next one.
            i += 1;
        } else {
            Encode(Upper(code), result);
            i += length;
        }
    }
    return result;
}

} // namespace Common::Managers
