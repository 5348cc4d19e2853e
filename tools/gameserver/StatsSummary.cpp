/*
 * Builds a text report of what each player's statistics requests stored. StatisticsSummaryOf opens
 * the data file, brings its tables up to date, and passes its connection to ReadStatisticsSummary,
 * whose list FormatStatisticsSummary prints. Reading merges two queries, one over players and one
 * over stats, in a map keyed by game and player id, which also sets the order of the report.
 */
#include "tools/gameserver/StatsSummary.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Schema.h"
#include "tools/gameserver/Store.h"

#include <ctime>
#include <map>
#include <sstream>
#include <system_error>
#include <tuple>

namespace Tools::GameServer {
namespace {

// Gives times such as "1970-01-02T00:00:00Z" for 86400. gmtime_r fills the local `utc`, so threads
// share no buffer.
std::string UtcText(int64_t seconds) {
    const std::time_t moment = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

std::vector<PlayerStatistics> ReadStatisticsSummary(Database& database) {
    std::map<std::pair<std::string, std::string>, PlayerStatistics> players;
    // Finds or creates the player's entry, so either query may meet a player first. References
    // into a std::map stay valid while it grows.
    auto playerOf = [&players](const std::string& gamename, const std::string& playerId) -> PlayerStatistics& {
        PlayerStatistics& player = players[{gamename, playerId}];
        player.gamename = gamename;
        player.playerId = playerId;
        return player;
    };
    {
        Statement rows = database.Prepare(
            "SELECT gamename, player_id, registered, registrations, logins, last_login FROM players");
        while (rows.Step()) {
            PlayerStatistics& player = playerOf(rows.Text(0), rows.Text(1));
            player.registered = rows.Int(2);
            player.registrations = rows.Int(3);
            player.logins = rows.Int(4);
            // Register's insert sets no last_login, so the column is read only once a login has
            // been counted.
            if (player.logins > 0) {
                player.lastLogin = rows.Int(5);
            }
        }
    }
    {
        Statement rows =
            database.Prepare("SELECT gamename, player_id, kind, COUNT(*) FROM stats GROUP BY gamename, player_id, kind");
        while (rows.Step()) {
            // The grouping gives one row per player and kind, so a plain assignment loses no
            // count. A player without a row in players keeps `registered` empty.
            playerOf(rows.Text(0), rows.Text(1)).records[rows.Text(2)] = rows.Int(3);
        }
    }
    std::vector<PlayerStatistics> all;
    for (auto& [key, player] : players) {
        all.push_back(std::move(player));
    }
    return all;
}

std::string FormatStatisticsSummary(const std::vector<PlayerStatistics>& players) {
    std::ostringstream out;
    if (players.empty()) {
        out << "no player has sent statistics\n";
    }
    for (const PlayerStatistics& player : players) {
        // The total is summed from the kinds: fpsAvg 3 and ping 3 give records 6.
        int64_t total = 0;
        for (const auto& [kind, count] : player.records) {
            total += count;
        }
        out << "player " << player.gamename << "/" << player.playerId << ": registrations " << player.registrations
            << ", logins " << player.logins << ", records " << total << ", first seen "
            << (player.registered ? UtcText(*player.registered) : std::string("in records only")) << ", last login "
            << (player.lastLogin ? UtcText(*player.lastLogin) : std::string("never")) << "\n";
        for (const auto& [kind, count] : player.records) {
            out << "    " << kind << " " << count << "\n";
        }
    }
    return out.str();
}

std::string StatisticsSummaryOf(const std::filesystem::path& dataFile) {
    std::error_code error;
    // Opening a Store creates a missing file, so a mistyped path has to be caught before that. The
    // error_code form makes a failed lookup answer false, and it ends in the same DatabaseError.
    if (!std::filesystem::is_regular_file(dataFile, error)) {
        throw DatabaseError("no data file " + dataFile.string());
    }
    Store store(dataFile.string());
    // A file of an older server gains what this one keeps first.
    CreateSchema(store);
    return FormatStatisticsSummary(ReadStatisticsSummary(store.Local()));
}

} // namespace Tools::GameServer
