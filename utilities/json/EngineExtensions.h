#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Common::Utils::EngineExtensions {

// The UTF-8 byte-order mark followed by the UTF-8 text; no bytes for an empty text.
std::vector<uint8_t> UnityStringToBytes(std::string_view source);
// The text of the bytes as UTF-8 text: a leading byte-order mark is dropped, and text marked as
// UTF-16 or UTF-32 (either byte order) is converted. The empty text for no bytes.
std::string UnityBytesToString(const std::vector<uint8_t>& source);

} // namespace Common::Utils::EngineExtensions
