#pragma once

#include <string_view>

// Text-to-value conversions for settings, server replies and saved data: every number style of
// the invariant culture is accepted, and a missing, empty or bad text gives the default.
namespace ConversionExtensions {

int ToInt(std::string_view value, int defaultValue);
double ToDouble(std::string_view value, double defaultValue);
// "true" or "false" in any letter case, with white space around it allowed.
bool ToBool(std::string_view value, bool defaultValue);

} // namespace ConversionExtensions
