/*
 * Turns a UTF-8 name into a 32-bit key by decoding it to code points, re-encoding those as UTF-16
 * units and mixing the units into two running hashes. Malformed bytes become replacement
 * characters instead of failing, so every input yields a key.
 */
#include "core/events/registry/NameHash.h"

#include <vector>

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing it; a malformed sequence reads as U+FFFD and
// consumes one byte.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // The length test must come before the loop below, which reads up to i + length - 1.
    if (length == 0 || lead > 0xF4 || i + length > text.size()) {
        ++i;
        return REPLACEMENT_CHARACTER;
    }
    // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For C3 A9 this gives 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    char32_t point = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return REPLACEMENT_CHARACTER;
        }
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (C0 80 would decode to 0, below 0x80), values past the Unicode range
    // and lone surrogates.
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++i;
        return REPLACEMENT_CHARACTER;
    }
    i += length;
    return point;
}

std::vector<char16_t> ToUtf16(std::string_view text) {
    std::vector<char16_t> units;
    units.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t point = DecodeUtf8(text, i);
        if (point >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, giving D83D and DE00.
            point -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
    }
    return units;
}

} // namespace

int32_t HashName(std::string_view utf8Name) {
    std::vector<char16_t> units = ToUtf16(utf8Name);
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    // Even positions feed h1, odd ones h2; a zero unit ends the walk like the end of the text.
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        uint32_t& h = i % 2 == 0 ? h1 : h2;
        // Unsigned arithmetic wraps on overflow by definition, which keeps the key the same
        // everywhere. In "abc", a and c go to h1 and b to h2.
        h = (h * 33) ^ units[i];
    }
    return static_cast<int32_t>(h1 + 1566083941u * h2);
}
