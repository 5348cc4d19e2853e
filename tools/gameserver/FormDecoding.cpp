/*
 * Splits form text at "&" and at the first "=" of each item, and only then decodes the parts. An
 * encoded separator such as "%26" therefore ends up inside a name or value and does not split it.
 */
#include "tools/gameserver/FormDecoding.h"

namespace Tools::GameServer {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string DecodeUrlText(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            // Both digits must lie within the text, so a trailing "%4" is copied as it is.
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign; the output is not scanned again, so it
            // does not turn into a space.
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

Pairs DecodeForm(std::string_view text) {
    Pairs fields;
    while (!text.empty()) {
        size_t end = text.find('&');
        std::string_view item = text.substr(0, end);
        if (!item.empty()) {
            // Only the first "=" separates: "a=b=c" is the name "a" with the value "b=c".
            size_t equals = item.find('=');
            std::string_view name = item.substr(0, equals);
            std::string_view value = equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
            fields.emplace_back(DecodeUrlText(name), DecodeUrlText(value));
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return fields;
}

} // namespace Tools::GameServer
