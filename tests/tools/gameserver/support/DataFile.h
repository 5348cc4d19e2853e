#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace GameServerTesting {

using Rows = std::vector<std::vector<std::string>>;

// Reads a game server's data file directly (read-only), as text.
Rows Query(const std::filesystem::path& file, const std::string& sql);
// Every row of every table, table by table, for comparing the whole file before and after.
Rows Dump(const std::filesystem::path& file);
// "ok" when SQLite finds the file sound.
std::string IntegrityCheck(const std::filesystem::path& file);

} // namespace GameServerTesting
