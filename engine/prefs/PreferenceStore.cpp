#include "engine/prefs/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataFolderFiles.h"

#include <bit>
#include <cstdint>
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

// A failed SQLite call, with its primary result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int code) : std::runtime_error(message), code(code) {}
    // The file holds no database, or a damaged one.
    bool damaged() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }
    // Another connection holds the lock it needs.
    bool busy() const { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }
    int code;
};

[[noreturn]] void Fail(sqlite3* db) {
    throw SqliteError(sqlite3_errmsg(db), sqlite3_extended_errcode(db) & 0xff);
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

// Runs a statement that answers no rows and makes it ready for the next run, failed or not.
void Run(sqlite3* db, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        const SqliteError error(sqlite3_errmsg(db), sqlite3_extended_errcode(db) & 0xff);
        sqlite3_reset(statement);
        throw error;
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

using StoredValue = std::variant<int, float, std::string>;

// Floats compare by their bits, so -0.0 is a change from 0.0.
bool SameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void LoadValues(sqlite3* db, std::map<std::string, StoredValue>& values) {
    Statement select = Prepare(db, "SELECT key, kind, value FROM prefs");
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        std::string key = ColumnText(row, 0);
        switch (sqlite3_column_int(row, 1)) {
        case IntKind:
            values.emplace(std::move(key), StoredValue(std::in_place_type<int>, sqlite3_column_int(row, 2)));
            break;
        case FloatKind:
            values.emplace(std::move(key), StoredValue(std::in_place_type<float>,
                                                       static_cast<float>(sqlite3_column_double(row, 2))));
            break;
        case TextKind:
            values.emplace(std::move(key), StoredValue(std::in_place_type<std::string>, ColumnText(row, 2)));
            break;
        default: // a kind this store does not write: not a preference
            break;
        }
    }
    if (result != SQLITE_DONE) {
        Fail(db);
    }
}

// The prefs table, when there is one, has the three columns this store writes, its keys unique.
bool HasStoreColumns(sqlite3* db) {
    Statement columns = Prepare(db, "PRAGMA table_info(prefs)");
    std::set<std::string> names;
    bool keyIsPrimary = false;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(columns.get())) == SQLITE_ROW) {
        std::string name = ColumnText(columns.get(), 1);
        if (name == "key") {
            keyIsPrimary = sqlite3_column_int(columns.get(), 5) != 0;
        }
        names.insert(std::move(name));
    }
    if (result != SQLITE_DONE) {
        Fail(db);
    }
    return names.empty() || (keyIsPrimary && names.count("kind") != 0 && names.count("value") != 0);
}

// The file as a URI path: the characters URIs give a meaning are percent-encoded.
std::string UriPath(const std::filesystem::path& file) {
    std::string path;
    for (char c : file.string()) {
        switch (c) {
        case '%':
            path += "%25";
            break;
        case '?':
            path += "%3f";
            break;
        case '#':
            path += "%23";
            break;
        default:
            path += c;
        }
    }
    return path;
}

} // namespace

// The statements of a save, prepared once: a frame's commit costs their runs only.
struct PreferenceStore::Statements {
    explicit Statements(sqlite3* db)
        : begin(Prepare(db, "BEGIN IMMEDIATE")), commit(Prepare(db, "COMMIT")),
          clear(Prepare(db, "DELETE FROM prefs")),
          write(Prepare(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)")),
          erase(Prepare(db, "DELETE FROM prefs WHERE key = ?1")) {}
    Statement begin, commit, clear, write, erase;
};

PreferenceStore::OpenError::OpenError(const std::filesystem::path& file, std::string reason, bool damaged)
    : std::runtime_error("Cannot open the preference store " + file.string() + ": " + reason),
      reason_(std::move(reason)), damaged_(damaged) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
    if (file_.empty()) {
        return;
    }
    auto close = [this] {
        statements_.reset();
        sqlite3_close(db_);
        db_ = nullptr;
    };
    try {
        Open();
    } catch (const OpenError&) {
        close();
        throw;
    } catch (const SqliteError& error) {
        close();
        throw OpenError(file_, error.what(), error.damaged());
    } catch (const std::exception& error) {
        close();
        throw OpenError(file_, error.what(), false);
    }
}

PreferenceStore::PreferenceStore(Unwritable, const std::filesystem::path& file, std::string reason)
    : file_(file), unwritableReason_(std::move(reason)) {}

std::unique_ptr<PreferenceStore> PreferenceStore::CannotSave(const std::filesystem::path& file,
                                                             std::string reason) {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(Unwritable{}, file, std::move(reason)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::ReadOnlyCopy(const std::filesystem::path& file,
                                                               std::string reason) {
    std::unique_ptr<PreferenceStore> store = CannotSave(file, std::move(reason));
    // Read-only still needs the shared-memory file of the write-ahead log; an immutable open does
    // not, but misses the commits still in the log.
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = "file:" + UriPath(file) + "?" + mode;
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            try {
                LoadValues(db, store->values_);
                sqlite3_close(db);
                return store;
            } catch (const std::exception&) {
                store->values_.clear();
            }
        }
        sqlite3_close(db);
    }
    return store;
}

PreferenceStore::~PreferenceStore() {
    statements_.reset();
    sqlite3_close(db_);
}

void PreferenceStore::Open() {
    std::error_code error;
    // Looked at before SQLite opens anything: opening a pipe would wait for a writer for ever.
    if (auto what = NotARegularFile(file_)) {
        throw OpenError(file_, "it is " + *what, true);
    }
    for (const auto& [suffix, name] : {std::pair{"-wal", "write-ahead log"}, std::pair{"-shm", "shared-memory index"},
                                       std::pair{"-journal", "journal"}}) {
        std::filesystem::path sidecar = file_;
        sidecar += suffix;
        if (auto what = NotARegularFile(sidecar)) {
            throw OpenError(file_, std::string("its ") + name + " is " + *what, true);
        }
    }
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), error);
        if (error) {
            throw OpenError(file_, "cannot create its folder: " + error.message(), false);
        }
    }
    // Another instance setting up or writing the same store answers "busy" for a moment, at
    // times without waiting for the busy timeout (while it switches the store to its write-ahead
    // log): the whole opening is tried again until openTimeout has passed.
    const auto deadline = std::chrono::steady_clock::now() + openTimeout;
    for (;;) {
        try {
            Connect();
            return;
        } catch (const SqliteError& error) {
            if (!error.busy() || std::chrono::steady_clock::now() >= deadline) {
                throw;
            }
        }
        statements_.reset();
        values_.clear();
        sqlite3_close(db_);
        db_ = nullptr;
        sqlite3_sleep(5);
    }
}

void PreferenceStore::Connect() {
    if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        if (db_ == nullptr) {
            throw std::runtime_error("out of memory");
        }
        Fail(db_);
    }
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
    // Checked before anything is written, so that a file that is no store is kept as it was.
    {
        Statement check = Prepare(db_, "PRAGMA quick_check");
        if (sqlite3_step(check.get()) != SQLITE_ROW) {
            Fail(db_);
        }
        if (ColumnText(check.get(), 0) != "ok") {
            throw OpenError(file_, "it fails its integrity check", true);
        }
    }
    if (!HasStoreColumns(db_)) {
        throw OpenError(file_, "its table has other columns", true);
    }
    // In WAL mode a commit at NORMAL synchronisation survives a crash of the process.
    Execute(db_, "PRAGMA journal_mode=WAL");
    Execute(db_, "PRAGMA synchronous=NORMAL");
    // Under the write lock, so that a table another instance has just made is seen as made.
    Execute(db_, "BEGIN IMMEDIATE");
    Execute(db_, kCreateTable);
    LoadValues(db_, values_);
    Execute(db_, "COMMIT");
    statements_ = std::make_unique<Statements>(db_);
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
    auto found = values_.find(key);
    if (found != values_.end() && SameValue(found->second, value)) {
        return;
    }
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
    if (!dirty_ || heldSaves_ > 0) {
        return true;
    }
    if (db_ == nullptr && unwritableReason_.empty()) {
        ForgetChanges();
        return true;
    }
    try {
        if (db_ == nullptr) {
            throw std::runtime_error(unwritableReason_);
        }
        Commit();
    } catch (const std::exception& error) {
        ReportFailure(error.what());
        return false;
    }
    if (failing_) {
        failing_ = false;
        Log::Info("The preference store " + file_.string() + " is saved again");
    }
    ForgetChanges();
    return true;
}

void PreferenceStore::HoldSaves() {
    ++heldSaves_;
}

bool PreferenceStore::ReleaseSaves() {
    if (heldSaves_ > 0 && --heldSaves_ > 0) {
        return true;
    }
    return Save();
}

void PreferenceStore::CommitFrame(double nowSeconds) {
    if (!dirty_ || heldSaves_ > 0 || (failing_ && nowSeconds < retryAt_)) {
        return;
    }
    if (!Save()) {
        retryAt_ = nowSeconds + commitRetrySeconds;
    }
}

void PreferenceStore::Commit() {
    try {
        Run(db_, statements_->begin.get());
        if (cleared_) {
            Run(db_, statements_->clear.get());
        }
        sqlite3_stmt* write = statements_->write.get();
        sqlite3_stmt* erase = statements_->erase.get();
        for (const std::string& key : changedKeys_) {
            auto found = values_.find(key);
            if (found == values_.end()) {
                BindText(db_, erase, 1, key);
                Run(db_, erase);
            } else {
                BindText(db_, write, 1, key);
                std::visit(ValueBinder{db_, write}, found->second);
                Run(db_, write);
            }
        }
        Run(db_, statements_->commit.get());
    } catch (const std::exception&) {
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

void PreferenceStore::ReportFailure(const std::string& reason) {
    if (!failing_) {
        failing_ = true;
        Log::Error("Could not save the preference store " + file_.string() + ": " + reason);
    }
}

void PreferenceStore::ForgetChanges() {
    changedKeys_.clear();
    cleared_ = false;
    dirty_ = false;
}

} // namespace Engine
