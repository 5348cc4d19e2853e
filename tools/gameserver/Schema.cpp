/*
 * Brings a data file to the current schema, whether it is new, older or already current.
 * CreateSchema reads the version stored in the file, refuses a newer one, then creates what is
 * absent, adds the columns older files lack and stores the version, all before one commit. Each
 * step tolerates what already exists, so running it again is harmless. Existing tables are not
 * altered by the CREATE statements: a column added there also needs its own ALTER step.
 */
#include "tools/gameserver/Schema.h"

#include "tools/gameserver/Database.h"
#include "tools/gameserver/Store.h"

#include <string>

namespace Tools::GameServer {
namespace {

// 2: the nicknames' public ids, what each player and address stored per day, the server's state.
// 3: the registrations each player sent.
constexpr int version = 3;

// Every table is keyed by the game name as well: one server can answer several games.
constexpr const char* schema = R"SQL(
CREATE TABLE IF NOT EXISTS scores(
    ranking TEXT NOT NULL, period INTEGER NOT NULL, gamename TEXT NOT NULL, player_id TEXT NOT NULL,
    score INTEGER NOT NULL, seq INTEGER NOT NULL,
    PRIMARY KEY(ranking, period, gamename, player_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_order ON scores(ranking, period, gamename, score DESC, seq);
CREATE TABLE IF NOT EXISTS ranking_periods(
    ranking TEXT PRIMARY KEY, period INTEGER NOT NULL, period_seconds INTEGER NOT NULL,
    offset_seconds INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS inbox(
    id INTEGER PRIMARY KEY, gamename TEXT NOT NULL, player_id TEXT NOT NULL, message TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS inbox_player ON inbox(gamename, player_id, id);
CREATE INDEX IF NOT EXISTS inbox_created ON inbox(created);
CREATE TABLE IF NOT EXISTS nicknames(
    gamename TEXT NOT NULL, player_id TEXT NOT NULL, nickname TEXT NOT NULL, public_id TEXT,
    PRIMARY KEY(gamename, player_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS players(
    gamename TEXT NOT NULL, player_id TEXT NOT NULL, platform TEXT NOT NULL, package_id TEXT NOT NULL,
    device_model TEXT NOT NULL, graphic_model TEXT NOT NULL, registered INTEGER NOT NULL,
    last_login INTEGER, logins INTEGER NOT NULL DEFAULT 0, registrations INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(gamename, player_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS stats(
    id INTEGER PRIMARY KEY, gamename TEXT NOT NULL, player_id TEXT NOT NULL, kind TEXT NOT NULL,
    record TEXT NOT NULL, received INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tracked_events(
    id INTEGER PRIMARY KEY, received INTEGER NOT NULL, batch INTEGER NOT NULL, row_index INTEGER NOT NULL,
    ts INTEGER NOT NULL, schema_name TEXT NOT NULL, table_name TEXT NOT NULL, operation TEXT NOT NULL,
    columns TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS feedback(
    id INTEGER PRIMARY KEY, gamename TEXT NOT NULL, player_id TEXT NOT NULL, platform TEXT NOT NULL,
    package_id TEXT NOT NULL, mail TEXT, content TEXT NOT NULL, received INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS policy_accepts(
    gamename TEXT NOT NULL, player_id TEXT NOT NULL, popup_id INTEGER NOT NULL, accepted INTEGER NOT NULL,
    PRIMARY KEY(gamename, player_id, popup_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS leaderboard(
    gamename TEXT NOT NULL, ranking_id TEXT NOT NULL, player_id TEXT NOT NULL, score INTEGER NOT NULL,
    data TEXT NOT NULL, seq INTEGER NOT NULL,
    PRIMARY KEY(gamename, ranking_id, player_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS leaderboard_order ON leaderboard(gamename, ranking_id, score DESC, seq);
CREATE TABLE IF NOT EXISTS daily_storage(
    day INTEGER NOT NULL, owner TEXT NOT NULL, bytes INTEGER NOT NULL, PRIMARY KEY(day, owner)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS server_state(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
)SQL";

// Made after the schema, because a file of schema 1 gains the column first.
constexpr const char* laterIndexes = R"SQL(
CREATE INDEX IF NOT EXISTS nicknames_public ON nicknames(gamename, public_id);
)SQL";

bool HasColumn(Database& database, const std::string& table, const std::string& column) {
    Statement columns = database.Prepare("SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    columns.Bind(1, table).Bind(2, column);
    return columns.Step();
}

} // namespace

void CreateSchema(Store& store) {
    Database& database = store.Local();
    int64_t found = 0;
    {
        // SQLite reports 0 for a file that never had a version set, so a new file takes the same
        // path as an old one. The inner block ends the statement's life before the transaction
        // begins.
        Statement statement = database.Prepare("PRAGMA user_version");
        if (statement.Step()) {
            found = statement.Int(0);
        }
    }
    // Comes before the first write, so a newer file is left as it was: with version 3, a file of 4
    // throws, while 0 to 3 go on.
    if (found > version) {
        throw DatabaseError("the data file was written by a newer game server (schema " + std::to_string(found) +
                            ")");
    }
    // SQLite's schema changes and user_version are both transactional, so tables, columns and
    // version number take effect together at the commit. An exception on the way skips Commit.
    WriteTransaction transaction(store);
    database.Execute(schema);
    // True only for a nicknames table that existed before, since a table just created has the
    // column. Its old rows get NULL, which the column allows.
    if (!HasColumn(database, "nicknames", "public_id")) {
        database.Execute("ALTER TABLE nicknames ADD COLUMN public_id TEXT");
    }
    database.Execute(laterIndexes);
    // A file of an older schema: its players' registrations were not counted.
    if (!HasColumn(database, "players", "registrations")) {
        // SQLite adds a NOT NULL column only with a default that is not NULL; the rows already
        // there read as 0.
        database.Execute("ALTER TABLE players ADD COLUMN registrations INTEGER NOT NULL DEFAULT 0");
    }
    database.Execute("PRAGMA user_version=" + std::to_string(version));
    transaction.Commit();
}

} // namespace Tools::GameServer
