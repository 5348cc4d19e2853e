/*
 * Supplies the non-template half of the JSON mapper: helpers that throw for the read templates,
 * and text primitives for the writer. WriteJsonValue works with the Write templates in mutual
 * recursion: it passes lists and maps to them, and they call it again for each nested Json value.
 * Text is appended to the caller's string, and the nesting level travels along as an argument.
 */
#include "utilities/json/JSONHelper.h"

namespace Common::Utils::JsonDetail {

void ThrowShortFailure(const Json& d, const std::string& target) {
    throw DeserializationException("Cannot convert " + KindTypeName(d) + " to " + target);
}

void ThrowLongFailure(const Json& d, const std::string& target) {
    throw DeserializationException("Cannot convert " + KindTypeName(d) + " to " + target + " " +
                                   TextFormOf(d));
}

void ThrowMissingRequired(const std::string& record, const char* field) {
    throw DeserializationConstraintException("Class " + record + " required field " + field +
                                             " cannot be defined.");
}

void ThrowTooDeep() {
    throw DeserializationException("JSON nested deeper than " + std::to_string(MaxJsonDepth) +
                                   " levels is refused");
}

void ThrowOverflow(const Json& d, const std::string& target) {
    throw std::overflow_error("Value " + TextFormOf(d) + " was either too large or too small for " + target);
}

void ThrowNumberFormat(const std::string& text) {
    throw std::invalid_argument("Input string \"" + text + "\" was not in a correct format");
}

void Indent(std::string& out, int level) {
    if (level > 0) {
        out.append(static_cast<size_t>(level), '\t');
    }
}

// The standard JSON escapes: quote, backslash and control characters; bytes that are not UTF-8
// become U+FFFD, so the document is always valid JSON.
void AppendQuoted(std::string& out, std::string_view text) {
    // The replace handler matters: the library's default one throws on invalid UTF-8. The false
    // argument leaves valid non-ASCII characters unescaped.
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteJsonValue(const Json& value, std::string& out, int level) {
    switch (value.type()) {
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
        out += std::to_string(value.get<int64_t>());
        return;
    case Json::value_t::number_unsigned:
        // Kept apart from the signed case, since a value above the int64_t maximum would come out
        // negative there.
        out += std::to_string(value.get<uint64_t>());
        return;
    case Json::value_t::number_float:
        // Going through Write turns not-a-number and the infinities into null. The false argument
        // adds no tabs, because the caller has already indented.
        Write(value.get<double>(), out, level, false);
        return;
    case Json::value_t::string:
        AppendQuoted(out, value.get_ref<const std::string&>());
        return;
    case Json::value_t::object:
        // Iterating a Json directly yields values without keys, so items() supplies the pairs that
        // WriteObject unpacks.
        WriteObject(value.items(), value.size(), out, level);
        return;
    case Json::value_t::array:
        WriteArray(value, out, level);
        return;
    case Json::value_t::binary:
        // Bytes take the range branch of Write and come out as an array of numbers.
        Write(value.get_binary(), out, level, false);
        return;
    case Json::value_t::null:
    case Json::value_t::discarded:
        break;
    }
    out += "null";
}

} // namespace Common::Utils::JsonDetail
