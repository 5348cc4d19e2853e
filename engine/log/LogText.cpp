/*
 * Makes text fit for a log by walking it one character at a time: SequenceLength checks the UTF-8,
 * Escaped picks a replacement or the character itself, and Escape joins the pieces up to a limit.
 * The two public functions differ in that limit and in whether line feeds survive.
 */
#include "engine/log/LogText.h"

#include <cstdio>

namespace Engine {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`; 0 when there is none.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](size_t i, unsigned char low = 0x80, unsigned char high = 0xbf) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    // Read without a check, so the text must not be empty.
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        return continuation(1) ? 2 : 0;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        // The narrowed ranges for the second byte refuse overlong forms (after 0xe0, and 0xf0
        // below), surrogates (after 0xed) and values above U+10FFFF (after 0xf4).
        const unsigned char low = lead == 0xe0 ? 0xa0 : 0x80;
        const unsigned char high = lead == 0xed ? 0x9f : 0xbf;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        const unsigned char low = lead == 0xf0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xf4 ? 0x8f : 0xbf;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

std::string Hex(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The escaped form of the character at the start of `text`, and how many bytes it took.
std::string_view Escaped(std::string_view text, bool keepLineFeeds, std::string& buffer, size_t& used) {
    used = SequenceLength(text);
    if (used == 0) {
        // Skips a single byte, so a valid character right after a bad byte is still found.
        used = 1;
        buffer = Hex("\\x%02x", static_cast<unsigned char>(text[0]));
        return buffer;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (used == 1 && (lead < 0x20 || lead == 0x7f)) {
        switch (lead) {
        case '\n':
            return keepLineFeeds ? std::string_view("\n  ") : std::string_view("\\n");
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            buffer = Hex("\\x%02x", lead);
            return buffer;
        }
    }
    if (used == 2 && lead == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0) { // C1 controls
        // For these characters the second byte equals the code point: c2 9b is U+009B.
        buffer = Hex("\\u%04x", static_cast<unsigned char>(text[1]));
        return buffer;
    }
    return text.substr(0, used);
}

std::string Escape(std::string_view text, size_t limit, bool keepLineFeeds) {
    std::string out;
    std::string buffer;
    for (size_t at = 0; at < text.size();) {
        size_t used = 0;
        const std::string_view piece = Escaped(text.substr(at), keepLineFeeds, buffer, used);
        // The limit counts escaped bytes, and a piece is not split. With limit 5, "abcd" and an
        // escaped line feed would make 6, so the output is "abcd" plus the note, which comes on
        // top of the limit.
        if (out.size() + piece.size() > limit) {
            out += "... (" + std::to_string(text.size()) + " bytes in all)";
            break;
        }
        out += piece;
        at += used;
    }
    return out;
}

} // namespace

std::string OutsideText(std::string_view text, size_t limit) {
    return Escape(text, limit, false);
}

std::string LogEntryText(std::string_view text) {
    return Escape(text, logEntryLimit, true);
}

} // namespace Engine
