/*
 * Opens the SQLite file anew for each statement, without write access, and copies the whole result
 * out as strings. The dump and the integrity check both go through that one query function, so no
 * connection stays open between calls.
 */
#include "tests/tools/gameserver/support/DataFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace GameServerTesting {

Rows Query(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it is closed here too; closing
        // null does nothing.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // The message belongs to the connection and has to be copied before the close.
        std::string error = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(error);
    }
    Rows rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.push_back(text ? text : "NULL");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

Rows Dump(const std::filesystem::path& file) {
    Rows all;
    for (const auto& table : Query(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        all.push_back({"table " + table[0]});
        Rows rows = Query(file, "SELECT * FROM \"" + table[0] + "\"");
        // A SELECT without ORDER BY promises no order, so sorting lets two dumps of equal content
        // compare equal.
        std::sort(rows.begin(), rows.end());
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    return Query(file, "PRAGMA integrity_check").at(0).at(0);
}

} // namespace GameServerTesting
