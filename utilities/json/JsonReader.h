#pragma once

#include "utilities/json/Json.h"

#include <string_view>

namespace Common::Utils {

// Documents nested deeper than this are refused rather than walked.
inline constexpr int MaxJsonDepth = 256;

// The JSON reader: the parsed value of a document, or null when the text is not JSON. A document
// that nests lists and maps deeper than MaxJsonDepth throws DeserializationException, so that
// hostile input cannot exhaust the stack of anything that walks the value.
Json ParseJson(std::string_view text);

} // namespace Common::Utils
