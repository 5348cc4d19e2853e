/*
 * Tells what kind of thing occupies a path and moves unwanted ones out of the way by renaming.
 * Both work from file status alone, so no content is read. The new name is built from a UTC stamp,
 * with a counter when that name is taken.
 */
#include "engine/prefs/DataFolderFiles.h"

#include <ctime>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string Stamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

} // namespace

std::optional<std::string> NotARegularFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status own = fs::symlink_status(path, error);
    if (error || own.type() == fs::file_type::not_found) {
        return std::nullopt;
    }
    // This look follows links, unlike the one above, so a link whose target is gone passes the
    // first check and shows up here as not_found.
    const fs::file_status target = fs::status(path, error);
    switch (target.type()) {
    case fs::file_type::regular:
        return std::nullopt;
    case fs::file_type::not_found:
        return "a link to nothing";
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a pipe";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    default:
        return "not a file";
    }
}

fs::path KeepAside(const fs::path& path, std::chrono::system_clock::time_point now, std::error_code& error) {
    const std::string base = ".damaged-" + Stamp(now);
    fs::path aside = WithSuffix(path, base);
    // Renaming can replace an existing file, so a free name is sought first. Links are not
    // followed, so even a dangling one counts as taken.
    for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n) {
        aside = WithSuffix(path, base + "-" + std::to_string(n));
    }
    // On failure `error` is set and the name that was tried is still returned.
    fs::rename(path, aside, error);
    return aside;
}

} // namespace Engine
