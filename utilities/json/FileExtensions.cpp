/*
 * Creates the folder a file will go into: for "a/b/c.txt" it makes "a/b", as the last component
 * counts as the file name.
 */
#include "utilities/json/FileExtensions.h"

#include <filesystem>

namespace Common::Utils::FileExtensions {

void CreateDirectoryIfNotExists(std::string_view folder) {
    if (folder.empty()) {
        return;
    }
    std::filesystem::path directory = std::filesystem::path(folder).parent_path();
    if (!directory.empty() && !std::filesystem::exists(directory)) {
        std::filesystem::create_directories(directory);
    }
}

} // namespace Common::Utils::FileExtensions
