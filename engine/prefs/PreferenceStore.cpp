#include "engine/prefs/PreferenceStore.h"

#include "engine/log/Log.h"

#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

// The kind column of a row. The value column has no declared type, so SQLite keeps each value
// exactly as bound (a REAL column would store -0.0 as the integer 0 and lose its sign).
enum Kind : int { IntKind = 0, FloatKind = 1, TextKind = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

[[noreturn]] void Fail(sqlite3* db) {
    throw std::runtime_error(sqlite3_errmsg(db));
}

void Check(sqlite3* db, int result) {
    if (result != SQLITE_OK) {
        Fail(db);
    }
}

void Execute(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr));
    return Statement(statement);
}

void BindText(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& text) {
    Check(db, sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

// Runs a statement that answers no rows and makes it ready for the next bindings.
void Run(sqlite3* db, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Fail(db);
    }
    sqlite3_reset(statement);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Binds the kind (parameter 2) and the value (parameter 3) of a row.
struct ValueBinder {
    sqlite3* db;
    sqlite3_stmt* statement;

    void operator()(int value) const {
        Check(db, sqlite3_bind_int(statement, 2, IntKind));
        Check(db, sqlite3_bind_int(statement, 3, value));
    }
    void operator()(float value) const {
        Check(db, sqlite3_bind_int(statement, 2, FloatKind));
        Check(db, sqlite3_bind_double(statement, 3, static_cast<double>(value)));
    }
    void operator()(const std::string& value) const {
        Check(db, sqlite3_bind_int(statement, 2, TextKind));
        BindText(db, statement, 3, value);
    }
};

template <class T, class Values> T Read(const Values& values, const std::string& key, const T& defaultValue) {
    auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

} // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
    if (file_.empty()) {
        return;
    }
    try {
        Open();
        Load();
    } catch (const std::exception& error) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("Cannot open the preference store " + file_.string() + ": " + error.what());
    }
}

PreferenceStore::~PreferenceStore() {
    sqlite3_close(db_);
}

void PreferenceStore::Open() {
    if (file_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        if (error) {
            throw std::runtime_error("cannot create its folder: " + error.message());
        }
    }
    if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        if (db_ == nullptr) {
            throw std::runtime_error("out of memory");
        }
        Fail(db_);
    }
    // In WAL mode a commit at NORMAL synchronisation survives a crash of the process.
    Execute(db_, "PRAGMA journal_mode=WAL");
    Execute(db_, "PRAGMA synchronous=NORMAL");
    Execute(db_, kCreateTable);
}

void PreferenceStore::Load() {
    Statement select = Prepare(db_, "SELECT key, kind, value FROM prefs");
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        std::string key = ColumnText(row, 0);
        switch (sqlite3_column_int(row, 1)) {
        case IntKind:
            values_.emplace(std::move(key), Value(std::in_place_type<int>, sqlite3_column_int(row, 2)));
            break;
        case FloatKind:
            values_.emplace(std::move(key), Value(std::in_place_type<float>,
                                                  static_cast<float>(sqlite3_column_double(row, 2))));
            break;
        case TextKind:
            values_.emplace(std::move(key), Value(std::in_place_type<std::string>, ColumnText(row, 2)));
            break;
        default: // a kind this store does not write: not a preference
            break;
        }
    }
    if (result != SQLITE_DONE) {
        Fail(db_);
    }
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(values_, key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(values_, key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(values_, key, defaultValue);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, Value(std::in_place_type<int>, value));
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, Value(std::in_place_type<float>, value));
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, Value(std::in_place_type<std::string>, value));
}

void PreferenceStore::Set(const std::string& key, Value value) {
    values_.insert_or_assign(key, std::move(value));
    changedKeys_.insert(key);
    dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) == 0) {
        return;
    }
    changedKeys_.insert(key);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    cleared_ = true;
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (!dirty_) {
        return true;
    }
    if (db_ == nullptr) {
        ForgetChanges();
        return true;
    }
    try {
        Execute(db_, "BEGIN IMMEDIATE");
        if (cleared_) {
            Execute(db_, "DELETE FROM prefs");
        }
        Statement write = Prepare(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        Statement erase = Prepare(db_, "DELETE FROM prefs WHERE key = ?1");
        for (const std::string& key : changedKeys_) {
            auto found = values_.find(key);
            if (found == values_.end()) {
                BindText(db_, erase.get(), 1, key);
                Run(db_, erase.get());
            } else {
                BindText(db_, write.get(), 1, key);
                std::visit(ValueBinder{db_, write.get()}, found->second);
                Run(db_, write.get());
            }
        }
        Execute(db_, "COMMIT");
    } catch (const std::exception& error) {
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        Log::Error("Could not save the preference store " + file_.string() + ": " + error.what());
        return false;
    }
    ForgetChanges();
    return true;
}

void PreferenceStore::ForgetChanges() {
    changedKeys_.clear();
    cleared_ = false;
    dirty_ = false;
}

} // namespace Engine
