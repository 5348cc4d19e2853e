#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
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
    // Opens or creates the store file (its folder is created too). An empty path keeps the store
    // in memory only. Throws std::runtime_error when the file cannot be opened.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes every change since the last Save atomically. Answers false (and logs an error)
    // when the write failed; the changes stay pending for the next Save.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Open();
    void Load();
    void Set(const std::string& key, Value value);
    void ForgetChanges();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value> values_;
    // Keys set or deleted since the last Save, and whether every stored key goes first.
    std::set<std::string> changedKeys_;
    bool cleared_ = false;
    bool dirty_ = false;
};

// Static access to the running game's preference store.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
};

} // namespace Engine
