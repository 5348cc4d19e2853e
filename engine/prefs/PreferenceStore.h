#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

// The key-value preference store: int, float and text values under text keys. Reads and writes
// work on an in-memory copy; Save commits every change since the last save in one SQLite
// transaction, so a crash leaves either the previous or the new saved state, never a mix.
// A key holds one kind of value; reading it as another kind answers the default.
class PreferenceStore {
public:
    // Why a store file could not be opened. `damaged()`: the file is there but holds no store this
    // code can read (not a database, corrupt, a table of other columns, not a regular file, or with
    // a write-ahead log, journal or shared-memory index that is none); otherwise it
    // could not be reached or written (no access, full disk, busy).
    class OpenError : public std::runtime_error {
    public:
        OpenError(const std::filesystem::path& file, std::string reason, bool damaged);
        const std::string& reason() const { return reason_; }
        bool damaged() const { return damaged_; }

    private:
        std::string reason_;
        bool damaged_;
    };

    // How long a save waits for another connection (a second instance) holding the write lock.
    static constexpr std::chrono::milliseconds busyTimeout{250};
    // How long opening waits for another instance setting the store up or writing it.
    static constexpr std::chrono::milliseconds openTimeout{2000};
    // After a failed frame commit, the next one waits this long (saves stay pending meanwhile).
    static constexpr double commitRetrySeconds = 1.0;

    // Opens or creates the store file (its folder is created too) and checks that it is a
    // readable store. An empty path keeps the store in memory only. Throws OpenError.
    explicit PreferenceStore(const std::filesystem::path& file);
    // A store that holds what can still be read of `file` (opened read-only; nothing when that
    // fails too) and cannot save: every Save fails with `reason`.
    static std::unique_ptr<PreferenceStore> ReadOnlyCopy(const std::filesystem::path& file,
                                                         std::string reason);
    // An empty store of `file` that cannot save: every Save fails with `reason`.
    static std::unique_ptr<PreferenceStore> CannotSave(const std::filesystem::path& file, std::string reason);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Setting the value a key already holds is no change.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes every change since the last Save atomically. Answers false when the write failed;
    // the changes stay pending for the next Save. The first failure of a run of failures is
    // logged as an error ("Could not save ..."), the later ones are not, and the first success
    // after them is logged.
    bool Save();
    // While saves are held (HoldSaves once more than ReleaseSaves), Save writes nothing and answers
    // true: the changes wait. The last release saves them at once, in one transaction, and answers
    // whether that worked (a release that leaves saves held answers true).
    void HoldSaves();
    bool ReleaseSaves();
    // The runtime's end-of-frame commit: Save when something changed, except within
    // commitRetrySeconds (of `nowSeconds`) of a failed one.
    void CommitFrame(double nowSeconds);
    bool HasUnsavedChanges() const { return dirty_; }

    const std::filesystem::path& file() const { return file_; }

    using Value = std::variant<int, float, std::string>;
    // Every key with its value, in key order: what the store holds (and Save writes) now.
    const std::map<std::string, Value>& values() const { return values_; }

private:
    struct Statements;
    struct Unwritable {};
    PreferenceStore(Unwritable, const std::filesystem::path& file, std::string reason);
    void Open();
    void Connect();
    void Set(const std::string& key, Value value);
    void Commit();
    void ReportFailure(const std::string& reason);
    void ForgetChanges();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::map<std::string, Value> values_;
    // Keys set or deleted since the last Save, and whether every stored key goes first.
    std::set<std::string> changedKeys_;
    bool cleared_ = false;
    bool dirty_ = false;
    // Set for a store that cannot save: why.
    std::string unwritableReason_;
    bool failing_ = false;
    double retryAt_ = 0;
    int heldSaves_ = 0;
};

// Makes the changes of a few steps reach the disk together or not at all (a payment and what it
// bought): the running game's store holds its saves from construction until End (or destruction),
// which saves once. Groups nest; only the outermost saves.
class PreferenceSaveGroup {
public:
    PreferenceSaveGroup();
    ~PreferenceSaveGroup();
    PreferenceSaveGroup(const PreferenceSaveGroup&) = delete;
    PreferenceSaveGroup& operator=(const PreferenceSaveGroup&) = delete;

    // Ends the group; answers whether its save worked (true for a nested group). Later calls
    // answer the first one's result.
    bool End();

private:
    PreferenceStore* store_;
    bool ended_ = false;
    bool saved_ = true;
};

// Static access to the running game's preference store.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    // Adds `amount` to the stored whole number (`defaultValue` when there is none) and stores the
    // sum, kept within the range of int instead of wrapping: a counter read from a store can hold
    // anything. Answers the sum.
    static int AddToInt(const std::string& key, int amount, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
};

} // namespace Engine
