/*
 * Reduces the library's value types to the kinds the mapper works with, and gives each value a
 * type name and a text form. KindOf is the base: the naming and text functions switch on its
 * answer, and callers check it before using IntegerOf or FloatOf, which do not test the kind
 * themselves.
 */
#include "utilities/json/JsonValue.h"

#include "utilities/extensions/NumberFormat.h"

#include <limits>

namespace Common::Utils {

JsonKind KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return JsonKind::Null;
    case Json::value_t::boolean:
        return JsonKind::Boolean;
    case Json::value_t::number_integer:
        return JsonKind::Integer;
    case Json::value_t::number_unsigned:
        // The parser stores non-negative integers as unsigned, so the range decides here:
        // 9223372036854775807 is an Integer, 9223372036854775808 a Float.
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? JsonKind::Integer
                   : JsonKind::Float;
    case Json::value_t::number_float:
        return JsonKind::Float;
    case Json::value_t::string:
        return JsonKind::String;
    case Json::value_t::array:
        return JsonKind::List;
    case Json::value_t::object:
        return JsonKind::Map;
    case Json::value_t::binary:
        break;
    }
    return JsonKind::Other;
}

int64_t IntegerOf(const Json& value) {
    // The cast keeps the value only for the Integer kind; a larger unsigned number would wrap to a
    // negative one.
    return value.is_number_unsigned() ? static_cast<int64_t>(value.get<uint64_t>()) : value.get<int64_t>();
}

double FloatOf(const Json& value) {
    if (value.is_number_float()) {
        return value.get<double>();
    }
    // Unsigned numbers are converted from uint64_t directly, so 18446744073709551615 gives about
    // 1.8e19 and not -1. Integers beyond 2^53 may be rounded.
    return value.is_number_unsigned() ? static_cast<double>(value.get<uint64_t>())
                                      : static_cast<double>(value.get<int64_t>());
}

std::string KindTypeName(const Json& value) {
    switch (KindOf(value)) {
    case JsonKind::Null:
        return "null";
    case JsonKind::Boolean:
        return "bool";
    case JsonKind::Integer:
        return "int64";
    case JsonKind::Float:
        return "double";
    case JsonKind::String:
        return "string";
    case JsonKind::List:
        return "list<object>";
    case JsonKind::Map:
        return "map<string, object>";
    case JsonKind::Other:
        break;
    }
    return "binary";
}

std::string TextFormOf(const Json& value) {
    switch (KindOf(value)) {
    case JsonKind::Null:
        return "";
    case JsonKind::Boolean:
        // Capitalised, unlike the "true" and "false" of the JSON writer, so reading a boolean into
        // a string field gives "True".
        return value.get<bool>() ? "True" : "False";
    case JsonKind::Integer:
        return std::to_string(IntegerOf(value));
    case JsonKind::Float:
        return InvariantText(FloatOf(value));
    case JsonKind::String:
        return value.get_ref<const std::string&>();
    default:
        // Contents are not spelled out: [1, 2] gives "list<object>", and binary data gives
        // "binary".
        return KindTypeName(value);
    }
}

} // namespace Common::Utils
