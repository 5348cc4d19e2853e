#pragma once

#include "utilities/json/Json.h"

#include <cstdint>
#include <string>

namespace Common::Utils {

// What a parsed JSON value holds, as the mapper tells values apart. A number written with a
// fraction or an exponent is a Float; an integer beyond the 64-bit signed range is a Float too.
enum class JsonKind { Null, Boolean, Integer, Float, String, List, Map, Other };

JsonKind KindOf(const Json& value);
// The value of an Integer or Float kind.
int64_t IntegerOf(const Json& value);
double FloatOf(const Json& value);
// The full type name of the value in the mapper's failure texts: "int64", "double", "bool",
// "string", "list<object>", "map<string, object>" or "null".
std::string KindTypeName(const Json& value);
// The text form of a value: a string as it is, null as the empty text, an integer in plain
// decimal, a float in the general numeric form, a boolean as "True" or "False", a list or a map
// as its type name.
std::string TextFormOf(const Json& value);

} // namespace Common::Utils
