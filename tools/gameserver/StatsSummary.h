#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tools::GameServer {

class Database;

// What the statistics requests of one player stored: how many registrations and logins came (and
// when it was first seen, when it last logged in) and the number of records of each kind
// ("serversideId").
struct PlayerStatistics {
    std::string gamename;
    std::string playerId;
    // Seconds since 1970 of its first registration or login; none for a player only seen in records.
    std::optional<int64_t> registered;
    int64_t registrations = 0;
    int64_t logins = 0;
    std::optional<int64_t> lastLogin;
    std::map<std::string, int64_t> records;
};

// Every player the data file knows of through the statistics requests, by game and player id.
std::vector<PlayerStatistics> ReadStatisticsSummary(Database& database);

// One block per player: a line of its counts (below on two lines), then its record kinds in name
// order:
//     player crystalarena/0af3...: registrations 1, logins 2, records 6,
//         first seen 2026-01-01T00:00:00Z, last login 2026-01-02T08:00:00Z
//         fpsAvg 3
//         ping 3
std::string FormatStatisticsSummary(const std::vector<PlayerStatistics>& players);

// The summary of an existing data file, read without changing it; throws DatabaseError for a file
// that is missing or cannot be read.
std::string StatisticsSummaryOf(const std::filesystem::path& dataFile);

} // namespace Tools::GameServer
