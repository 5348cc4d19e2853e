#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace Common::Managers {

// Where the cross-promotion pictures are kept: files below the persistent data folder, whose
// names can never lead outside it.
class CrosspromoCache {
public:
    // The file of a kept picture: `relativePath` ("\Crosspromo\Container.png") below the persistent
    // data folder, backslashes read as separators. None for a path without a file name or with a
    // part that is "..".
    static std::optional<std::filesystem::path> FileFor(const std::string& relativePath);
    // A file name made from text the server sent (a picture address, say): its last part after
    // any "/" or "\", without query or fragment. None when that is empty, "." or "..", longer than
    // 100 bytes, or holds anything but letters, digits, ".", "-" and "_".
    static std::optional<std::string> SafeFileName(const std::string& name);
    // Writes the bytes, making the file's folder first; false when they could not be written.
    static bool Write(const std::filesystem::path& file, std::span<const uint8_t> bytes);
};

} // namespace Common::Managers
