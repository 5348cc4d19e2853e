/*
 * Maps relative paths and server-sent names to files for kept pictures, and writes their bytes.
 * The two name functions work on text alone and return nothing for input they refuse, so a caller
 * must test the result before passing a path to Write.
 */
#include "ads/crosspromo/CrosspromoCache.h"

#include "engine/device/Application.h"

#include <fstream>

namespace Common::Managers {

std::optional<std::filesystem::path> CrosspromoCache::FileFor(const std::string& relativePath) {
    std::filesystem::path file = Engine::Application::persistentDataPath();
    bool named = false;
    size_t start = 0;
    // Running up to and including the size handles the empty part after a trailing separator and
    // ends the loop for an empty path.
    while (start <= relativePath.size()) {
        size_t end = relativePath.find_first_of("/\\", start);
        if (end == std::string::npos) {
            end = relativePath.size();
        }
        const std::string part = relativePath.substr(start, end - start);
        // Refused even where the result would stay inside the folder, as in "a/../b".
        if (part == "..") {
            return std::nullopt;
        }
        // Skipping empty parts drops a leading separator, so "\Crosspromo\Container.png" is
        // appended to the data folder instead of being taken as a path from the root.
        if (!part.empty() && part != ".") {
            file /= part;
            named = true;
        }
        start = end + 1;
    }
    if (!named) {
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> CrosspromoCache::SafeFileName(const std::string& name) {
    // The query goes first because it may hold slashes itself: "pics/a.png?x=b/c" must give
    // "a.png", not "c".
    std::string last = name.substr(0, name.find_first_of("?#"));
    if (size_t slash = last.find_last_of("/\\"); slash != std::string::npos) {
        last = last.substr(slash + 1);
    }
    if (last.empty() || last == "." || last == ".." || last.size() > 100 ||
        last.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-_") !=
            std::string::npos) {
        return std::nullopt;
    }
    return last;
}

bool CrosspromoCache::Write(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    // With an error code, a failure to make the folder doesn't throw; it shows when the file can't
    // be opened.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write failure is also seen in the result.
    out.close();
    return static_cast<bool>(out);
}

} // namespace Common::Managers
