#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// Looking at the files of the persistent data folder without ever blocking on one, and keeping a
// damaged one aside instead of deleting it.
namespace Engine {

// What stands at `path` when it is there but is not a regular file (nor a link to one), in words:
// "a folder", "a pipe", "a socket", "a device", "a link to nothing"; none when it is a regular
// file or absent. Nothing is opened, so a pipe cannot hold the caller up.
std::optional<std::string> NotARegularFile(const std::filesystem::path& path);

// Renames `path` (whatever it is) to a free name made of it, ".damaged-" and `now` in UTC
// ("preferences.sqlite.damaged-20260101-000000", then "...-2"); answers the new name.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::chrono::system_clock::time_point now,
                                std::error_code& error);

} // namespace Engine
