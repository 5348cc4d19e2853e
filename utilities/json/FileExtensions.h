#pragma once

#include <string_view>

namespace Common::Utils::FileExtensions {

// Takes folder as a file path and creates its folder part, with every missing parent, when that
// part is not empty and does not exist. Nothing for an empty path or a bare file name.
void CreateDirectoryIfNotExists(std::string_view folder);

} // namespace Common::Utils::FileExtensions
