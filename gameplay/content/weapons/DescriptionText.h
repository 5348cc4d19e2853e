#pragma once

#include <string>
#include <string_view>

// Building blocks of the weapon description texts.
namespace Weapons::DescriptionText {

// The translation of `key`, or `fallback` when there is none (or no translation service).
std::string Translate(const std::string& key, const std::string& fallback);

// `text` with every occurrence of `placeholder` replaced by `value`, as plain text.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value);

// A number as a whole number with no decimals (number format "f0").
std::string WholeNumber(float value);

} // namespace Weapons::DescriptionText

namespace Weapons::DescriptionText {

// The descriptions of the listed items in list order joined by ", "; empty entries of the list
// are left out.
template <class List> std::string JoinDescriptions(const List& items) {
    std::string joined;
    bool first = true;
    for (const auto& item : items) {
        if (!item) {
            continue;
        }
        if (!first) {
            joined += ", ";
        }
        first = false;
        joined += item->GetDescription();
    }
    return joined;
}

} // namespace Weapons::DescriptionText
