#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cutting setting texts into fields and cleaning a field. Separators and white space are ASCII
// characters, so UTF-8 texts pass through byte for byte.
namespace Common::Utils {

// Every field between the separators, empty ones included: "a;;b" gives "a", "", "b" and an empty
// text one empty field.
std::vector<std::string> SplitFields(std::string_view text, char separator);

// The non-empty runs of characters between any of `separators`: " a,, b" at ", " gives "a", "b".
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators);

// The text without any white-space character.
std::string WithoutWhitespace(std::string text);

} // namespace Common::Utils
