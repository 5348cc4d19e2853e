/*
 * Splits text at separator bytes and strips white space. SplitFields keeps empty fields, while
 * SplitWords drops them.
 */
#include "utilities/extensions/TextFields.h"

#include <cctype>
#include <utility>

namespace Common::Utils {

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    // Starting with one field makes the count separators plus one: "" gives one empty field,
    // "a,,b" three.
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is cleared before reuse.
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string WithoutWhitespace(std::string text) {
    // isspace is undefined for negative values, hence the cast.
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return text;
}

} // namespace Common::Utils
