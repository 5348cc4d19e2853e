/*
 * Converts between text and bytes that may carry a byte-order mark. Writing puts a UTF-8 mark in
 * front; reading picks the decoder from the mark and re-encodes UTF-16 and UTF-32 as UTF-8. Bytes
 * without a known mark are copied as they are.
 */
#include "utilities/json/EngineExtensions.h"

#include "utilities/extensions/Utf8.h"

namespace Common::Utils::EngineExtensions {
namespace {

bool StartsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

std::string FromUtf16(const std::vector<uint8_t>& bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char32_t {
        return bigEndian ? (bytes[i] << 8 | bytes[i + 1]) : (bytes[i + 1] << 8 | bytes[i]);
    };
    // Starts after the two-byte mark; an odd last byte is ignored.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. An
                // unpaired surrogate goes to Append as it is and becomes U+FFFD.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        Utf8::Append(code, out);
    }
    return out;
}

std::string FromUtf32(const std::vector<uint8_t>& bytes, bool bigEndian) {
    std::string out;
    for (size_t i = 4; i + 3 < bytes.size(); i += 4) {
        // The top byte is widened to char32_t first, since shifting it by 24 as a signed int could
        // reach the sign bit.
        char32_t code =
            bigEndian ? (char32_t(bytes[i]) << 24 | bytes[i + 1] << 16 | bytes[i + 2] << 8 | bytes[i + 3])
                      : (char32_t(bytes[i + 3]) << 24 | bytes[i + 2] << 16 | bytes[i + 1] << 8 | bytes[i]);
        Utf8::Append(code, out);
    }
    return out;
}

} // namespace

std::vector<uint8_t> UnityStringToBytes(std::string_view source) {
    if (source.empty()) {
        return {};
    }
    std::vector<uint8_t> bytes = {0xEF, 0xBB, 0xBF};
    bytes.insert(bytes.end(), source.begin(), source.end());
    return bytes;
}

std::string UnityBytesToString(const std::vector<uint8_t>& source) {
    // This mark begins with the UTF-16 mark FF FE, so it has to be tested first.
    if (StartsWith(source, {0xFF, 0xFE, 0x00, 0x00})) {
        return FromUtf32(source, false);
    }
    if (StartsWith(source, {0x00, 0x00, 0xFE, 0xFF})) {
        return FromUtf32(source, true);
    }
    if (StartsWith(source, {0xFF, 0xFE})) {
        return FromUtf16(source, false);
    }
    if (StartsWith(source, {0xFE, 0xFF})) {
        return FromUtf16(source, true);
    }
    size_t start = StartsWith(source, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
    return std::string(source.begin() + static_cast<std::ptrdiff_t>(start), source.end());
}

} // namespace Common::Utils::EngineExtensions
