/*
 * Formats, cuts and title-cases UTF-8 text. FormatWith scans the format string once and hands each
 * item's argument to FormatItem; numbers that carry a format go on to FormatNumber and, for
 * patterns, to CustomPattern, and the text that comes back is padded and appended. Format errors
 * on that path leave through BadFormat as an exception, so no partial text is returned. Title
 * casing rests on the character tests, which ask the shared Unicode locale about characters beyond
 * ASCII and use ASCII rules when there is none.
 */
#include "utilities/extensions/StringExtensions.h"

#include "utilities/extensions/UnicodeLocale.h"
#include "utilities/extensions/Utf8.h"

#include <cmath>
#include <cstdio>
#include <locale.h>
#include <stdexcept>
#include <wctype.h>

namespace StringExtensions {
namespace {

// ---- UTF-8 ----

using Utf8::IsContinuation;

// Byte offset of the character with the given index (the length when the text is shorter).
size_t OffsetOfCharacter(std::string_view text, size_t index) {
    // Each step passes one lead byte and the continuation bytes after it. In "éa", index 1 is byte
    // offset 2.
    size_t offset = 0;
    for (size_t seen = 0; offset < text.size() && seen < index; ++seen) {
        ++offset;
        while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) {
            ++offset;
        }
    }
    return offset;
}

// Counts the bytes that start a character, so "é" with its two bytes counts once.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) {
        count += IsContinuation(c) ? 0 : 1;
    }
    return count;
}

// ---- character classes for title casing ----

using Utf8::UnicodeLocale;

// Combining marks, which belong to the word they follow.
bool IsMark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x483 && c <= 0x489) || (c >= 0x591 && c <= 0x5C7) ||
           (c >= 0x610 && c <= 0x61A) || (c >= 0x64B && c <= 0x65F) || (c >= 0x900 && c <= 0x903) ||
           (c >= 0x93A && c <= 0x94F) || (c >= 0xE31 && c <= 0xE3A) || (c >= 0xE47 && c <= 0xE4E) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsLetter(char32_t c) {
    // ASCII is decided without the locale; when there is no locale, no other character counts as a
    // letter.
    if (c < 0x80 || !UnicodeLocale()) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return !IsMark(c) && iswalpha_l(static_cast<wint_t>(c), UnicodeLocale());
}

bool IsLowerLetter(char32_t c) {
    if (c < 0x80 || !UnicodeLocale()) {
        return c >= 'a' && c <= 'z';
    }
    // A character that the locale reports as both lower and upper case does not count as lower.
    return iswlower_l(static_cast<wint_t>(c), UnicodeLocale()) &&
           !iswupper_l(static_cast<wint_t>(c), UnicodeLocale());
}

// White space, control and format characters, punctuation and symbols end a word.
bool IsWordSeparator(char32_t c) {
    if (IsMark(c) || IsLetter(c)) {
        return false;
    }
    if (c < 0x80 || !UnicodeLocale()) {
        // ASCII other than letters and digits separates words, the apostrophe included, so
        // ToTitleCase has to test for that one first. Without a locale, characters beyond ASCII
        // never end a word.
        return c < 0x80 && !(c >= '0' && c <= '9');
    }
    wint_t w = static_cast<wint_t>(c);
    return iswspace_l(w, UnicodeLocale()) || iswcntrl_l(w, UnicodeLocale()) ||
           iswpunct_l(w, UnicodeLocale()) || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
}

void AppendLowered(std::string_view text, std::string& out) {
    for (size_t i = 0; i < text.size();) {
        Utf8::Decoded d = Utf8::DecodeAt(text, i);
        if (d.valid) {
            Utf8::Append(Utf8::ToLower(d.code), out);
        } else {
            // A byte that does not decode is copied as it is, since it has no case to change.
            out += text[i];
        }
        i += d.length;
    }
}

// ---- composite formatting ----

[[noreturn]] void BadFormat(std::string_view format) {
    throw std::invalid_argument("Input string was not in a correct format: " + std::string(format));
}

std::string FixedText(double value, int decimals) {
    // The largest double has 309 integer digits; with a sign, a point and the 99 decimals a
    // standard format can ask for, the text still fits. snprintf cuts longer text instead of
    // overrunning the buffer.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') {
        text.erase(0, 1); // no "-0.00"
    }
    return text;
}

std::string GroupThousands(const std::string& fixed) {
    size_t start = fixed[0] == '-' ? 1 : 0;
    size_t point = fixed.find('.');
    size_t integerEnd = point == std::string::npos ? fixed.size() : point;
    std::string result = fixed.substr(0, start);
    for (size_t i = start; i < integerEnd; ++i) {
        result += fixed[i];
        // A comma follows a digit when a multiple of three digits is left before the point: in
        // 1234567 that is after the 1 (6 left) and after the 4 (3 left). The last digit has none
        // left and gets no comma.
        size_t left = integerEnd - i - 1;
        if (left > 0 && left % 3 == 0) {
            result += ',';
        }
    }
    return result + fixed.substr(integerEnd);
}

// A pattern of '0' (a digit always shown), '#' (a digit shown when significant), one '.' and ','
// (thousands grouping when it stands between digit placeholders before the point).
std::string CustomPattern(double value, std::string_view pattern, std::string_view format) {
    // Without a point this is npos, and the integer part is then the whole pattern.
    size_t point = pattern.find('.');
    std::string_view integerPart = pattern.substr(0, point);
    std::string_view fractionPart = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    int minimumInteger = 0, minimumFraction = 0, maximumFraction = 0;
    bool grouping = false;
    for (size_t i = 0; i < integerPart.size(); ++i) {
        char c = integerPart[i];
        if (c == '0') {
            ++minimumInteger;
        } else if (c == ',') {
            // "#,##0" turns grouping on; a comma at either end of the integer part is accepted but
            // has no effect.
            grouping = grouping || (i > 0 && i + 1 < integerPart.size());
        } else if (c != '#') {
            BadFormat(format);
        }
    }
    for (char c : fractionPart) {
        if (c == '0') {
            // A '0' also makes the places before it mandatory: ".#0" always shows two decimals.
            minimumFraction = ++maximumFraction;
        } else if (c == '#') {
            ++maximumFraction;
        } else {
            BadFormat(format);
        }
    }
    // Rounded half away from zero at the last placeholder.
    double scale = std::pow(10.0, maximumFraction);
    // Rounding happens here because snprintf may round ties differently: 2.5 under "0" becomes 3.
    // The sign is dropped now and put back at the end.
    double rounded = std::round(std::fabs(value) * scale) / scale;
    std::string text = FixedText(rounded, maximumFraction);
    size_t dot = text.find('.');
    std::string integer = text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    while (static_cast<int>(fraction.size()) > minimumFraction && fraction.back() == '0') {
        fraction.pop_back();
    }
    // With no '0' before the point, a lone zero disappears: 0.5 under "#.##" gives ".5".
    if (integer == "0" && minimumInteger == 0) {
        integer.clear();
    }
    // Zeros are added before grouping so that they are grouped too: 7 under "0,000" becomes "0007"
    // and then "0,007".
    if (static_cast<int>(integer.size()) < minimumInteger) {
        integer.insert(0, minimumInteger - integer.size(), '0');
    }
    if (grouping && !integer.empty()) {
        integer = GroupThousands(integer);
    }
    std::string result = integer + (fraction.empty() ? "" : "." + fraction);
    // The sign is kept only if a nonzero digit survived rounding: -0.04 under "0.0" gives "0.0".
    bool negative = value < 0 && result.find_first_not_of("0.,") != std::string::npos;
    return (negative ? "-" : "") + result;
}

std::string FormatNumber(double value, bool integral, std::string_view numberFormat) {
    char kind = numberFormat.empty() ? '\0' : numberFormat[0];
    std::string_view digits = numberFormat.substr(std::min<size_t>(1, numberFormat.size()));
    // A standard format is one known letter and at most two digits. Anything else is tried as a
    // pattern, where an unknown letter is rejected.
    bool standard =
        (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n' || kind == 'D' || kind == 'd') &&
        digits.size() <= 2 && digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!standard) {
        return CustomPattern(value, numberFormat, numberFormat);
    }
    // -1 marks a missing precision: two decimals for F and N, no padding for D.
    int precision = digits.empty() ? -1 : std::stoi(std::string(digits));
    if (kind == 'D' || kind == 'd') {
        if (!integral) {
            BadFormat(numberFormat);
        }
        // The digits are padded without their sign, so -5 under "D3" gives "-005" and the sign
        // does not use up a place.
        std::string text = FixedText(std::fabs(value), 0);
        if (static_cast<int>(text.size()) < precision) {
            text.insert(0, precision - text.size(), '0');
        }
        return (value < 0 ? "-" : "") + text;
    }
    std::string fixed = FixedText(value, precision < 0 ? 2 : precision);
    return (kind == 'N' || kind == 'n') ? GroupThousands(fixed) : fixed;
}

std::string FormatItem(const FormatArgument& argument, std::string_view numberFormat) {
    // Text arguments ignore the number format; "{0:F2}" with a string yields the string unchanged.
    if (const auto* text = std::get_if<std::string>(&argument.value)) {
        return *text;
    }
    if (const auto* f = std::get_if<FormatArgument::Floating>(&argument.value)) {
        return numberFormat.empty() ? Common::Utils::FormatGeneral(f->value, f->precision)
                                    : FormatNumber(f->value, false, numberFormat);
    }
    if (const auto* i = std::get_if<int64_t>(&argument.value)) {
        // Without a format the integer never passes through double, so 64-bit values keep all
        // their digits.
        return numberFormat.empty() ? std::to_string(*i)
                                    : FormatNumber(static_cast<double>(*i), true, numberFormat);
    }
    uint64_t u = std::get<uint64_t>(argument.value);
    return numberFormat.empty() ? std::to_string(u)
                                : FormatNumber(static_cast<double>(u), true, numberFormat);
}

} // namespace

std::string FormatWith(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string result;
    size_t i = 0;
    // Moves at past the digits it reads. No digits is an error, so "{}" is rejected, and the limit
    // of six digits keeps stoi within int range.
    auto readNumber = [&](size_t& at) {
        size_t start = at;
        while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
            ++at;
        }
        if (at == start || at - start > 6) {
            BadFormat(format);
        }
        return std::stoi(std::string(format.substr(start, at - start)));
    };
    auto skipSpaces = [&](size_t& at) {
        while (at < format.size() && format[at] == ' ') {
            ++at;
        }
    };
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            // A closing brace outside an item must be doubled; a single one is malformed.
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result += '}';
                i += 2;
                continue;
            }
            BadFormat(format);
        }
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            i += 2;
            continue;
        }
        // The parts are read in a fixed order through at: "{0,-8:F2}" gives index 0, alignment -8
        // and format "F2". Spaces are skipped after the index and around the alignment, but not
        // before the index, so "{ 0}" is malformed.
        size_t at = i + 1;
        int index = readNumber(at);
        skipSpaces(at);
        int alignment = 0;
        if (at < format.size() && format[at] == ',') {
            ++at;
            skipSpaces(at);
            bool left = at < format.size() && format[at] == '-';
            at += left ? 1 : 0;
            alignment = readNumber(at) * (left ? -1 : 1);
            skipSpaces(at);
        }
        std::string_view numberFormat;
        if (at < format.size() && format[at] == ':') {
            // The format runs to the first closing brace and therefore cannot contain one.
            size_t close = format.find('}', at);
            if (close == std::string_view::npos) {
                BadFormat(format);
            }
            numberFormat = format.substr(at + 1, close - at - 1);
            at = close;
        }
        // The index is checked here, before it is used below. Arguments that no item refers to are
        // not an error.
        if (at >= format.size() || format[at] != '}' || index >= static_cast<int>(arguments.size())) {
            BadFormat(format);
        }
        std::string item = FormatItem(arguments[index], numberFormat);
        size_t width = static_cast<size_t>(std::abs(alignment));
        // Width is measured in characters, not bytes, so accented text lines up. An item longer
        // than the width is kept whole.
        size_t length = CharacterCount(item);
        if (length < width) {
            std::string padding(width - length, ' ');
            item = alignment > 0 ? padding + item : item + padding;
        }
        result += item;
        i = at + 1;
    }
    return result;
}

std::string Take(std::string_view value, int count, bool ellipsis) {
    size_t length = CharacterCount(value);
    // This has to come before the cast to size_t, which would turn a negative count into a huge
    // one.
    if (count < 0) {
        throw std::out_of_range("Take: count is negative");
    }
    size_t n = std::min(static_cast<size_t>(count), length);
    std::string taken(value.substr(0, OffsetOfCharacter(value, n)));
    // The text goes in as an argument rather than as part of the format, so braces inside it are
    // not parsed.
    return ellipsis && n < length ? Formatted("{0}...", taken) : taken;
}

std::string SubstringFromXToY(std::string_view s, int start, int end) {
    int length = static_cast<int>(CharacterCount(s));
    // Tested before the range checks, so for "abc" a start of 5 with an end of 2 gives the empty
    // text instead of throwing.
    if (s.empty() || start >= length) {
        return "";
    }
    end = std::min(end, length);
    // The clamp only lowers end; a negative end is caught here because it lies below any start
    // that is not negative.
    if (start < 0 || end < start) {
        throw std::out_of_range("SubstringFromXToY: start " + std::to_string(start) + ", end " +
                                std::to_string(end));
    }
    size_t from = OffsetOfCharacter(s, start);
    return std::string(s.substr(from, OffsetOfCharacter(s, end) - from));
}

std::string ToTitleCase(std::string_view mText) {
    std::string result;
    size_t i = 0;
    while (i < mText.size()) {
        Utf8::Decoded d = Utf8::DecodeAt(mText, i);
        // Only a letter opens a word. Leading digits are copied and the letter after them is
        // capitalised: "3rd" becomes "3Rd".
        if (!d.valid || !IsLetter(d.code)) {
            result += mText.substr(i, d.length);
            i += d.length;
            continue;
        }
        Utf8::Append(Utf8::ToUpper(d.code), result);
        i += d.length;
        // The rest of the word, in stretches that end at apostrophes: each stretch is lowered
        // when the word so far holds a lower-case letter, and after an apostrophe it always is.
        bool hasLowerCase = IsLowerLetter(d.code);
        // The first letter is already written, so the stretch starts after it; its case still
        // counts, which is why "eNGLISH" has its rest lowered.
        size_t stretchStart = i;
        while (i < mText.size()) {
            Utf8::Decoded next = Utf8::DecodeAt(mText, i);
            if (next.valid && IsLetter(next.code)) {
                hasLowerCase = hasLowerCase || IsLowerLetter(next.code);
            } else if (mText[i] == '\'') {
                ++i;
                if (hasLowerCase) {
                    AppendLowered(mText.substr(stretchStart, i - stretchStart), result);
                } else {
                    result += mText.substr(stretchStart, i - stretchStart);
                }
                stretchStart = i;
                hasLowerCase = true;
                continue;
            } else if (!next.valid || IsWordSeparator(next.code)) {
                // The separator is not consumed; the outer loop copies it. Digits and marks do not
                // stop the word, so "ab2CD" becomes "Ab2cd".
                break;
            }
            i += next.length;
        }
        // Writes what follows the last apostrophe, or the whole rest of the word when there was
        // none.
        std::string_view stretch = mText.substr(stretchStart, i - stretchStart);
        if (hasLowerCase) {
            AppendLowered(stretch, result);
        } else {
            result += stretch;
        }
    }
    return result;
}

} // namespace StringExtensions
