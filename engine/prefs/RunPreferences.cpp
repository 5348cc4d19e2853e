/*
 * Opens the store by falling back step by step. A data folder that is a file is moved aside first,
 * then the store is opened; a damaged one is moved aside too, and the opening is tried once more
 * on the freed name. Where a step fails with an error code or an OpenError, the caller gets a
 * store whose saves fail instead. Each fallback logs one error.
 */
#include "engine/prefs/RunPreferences.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataFolderFiles.h"

#include <string>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Appends to the file name itself, where `/` would add a path part: "preferences.sqlite" and
// "-wal" give "preferences.sqlite-wal", the name SQLite looks for.
fs::path WithSidecarSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// Looks at the entry itself without following a link. A status that cannot be read is not
// `not_found`, so it counts as present and the rename gets to report the trouble.
bool Present(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

// Moves a store file aside with its write-ahead log and journal, which belong to it and would be
// applied to a fresh store of the same name, whatever each of them is (a link to nothing too). The
// shared-memory index is rebuilt from the log: a regular one is deleted, anything else kept aside.
fs::path KeepStoreAside(const fs::path& file, std::chrono::system_clock::time_point now,
                        std::error_code& error) {
    // The store goes first: if it cannot be moved, its sidecars stay beside it.
    const fs::path aside = KeepAside(file, now, error);
    if (error) {
        return aside;
    }
    for (const char* sidecar : {"-wal", "-journal"}) {
        // Renaming a missing sidecar would set `error` although nothing is wrong.
        if (Present(WithSidecarSuffix(file, sidecar))) {
            fs::rename(WithSidecarSuffix(file, sidecar), WithSidecarSuffix(aside, sidecar), error);
        }
    }
    const fs::path index = WithSidecarSuffix(file, "-shm");
    if (NotARegularFile(index)) {
        fs::rename(index, WithSidecarSuffix(aside, "-shm"), error);
    } else {
        // A code of its own, so that this deletion neither hides an error of the renames nor adds
        // one.
        std::error_code ignored;
        fs::remove(index, ignored);
    }
    return aside;
}

} // namespace

std::unique_ptr<PreferenceStore> OpenRunPreferences(const fs::path& dataFolder,
                                                    std::chrono::system_clock::time_point now) {
    const fs::path file = dataFolder / preferenceStoreFileName;
    std::error_code error;
    if (fs::exists(dataFolder, error) && !fs::is_directory(dataFolder, error)) {
        const fs::path aside = KeepAside(dataFolder, now, error);
        if (error) {
            const std::string reason = "the data folder " + dataFolder.string() +
                                       " is a file that cannot be moved aside (" + error.message() + ")";
            Log::Error("Could not open the preference store: " + reason +
                       "; progress of this run will not be saved");
            return PreferenceStore::CannotSave(file, reason);
        }
        Log::Error("The data folder " + dataFolder.string() + " was a file; it was kept as " +
                   aside.string() + " and the game starts with a fresh data folder");
    }
    try {
        return std::make_unique<PreferenceStore>(file);
    } catch (const PreferenceStore::OpenError& failure) {
        // The file itself may be sound, so it stays in place and its values are still read.
        if (!failure.damaged()) {
            Log::Error(std::string(failure.what()) +
                       "; the game runs on, but progress of this run will not be saved");
            return PreferenceStore::ReadOnlyCopy(file, failure.reason());
        }
        const fs::path aside = KeepStoreAside(file, now, error);
        if (error) {
            const std::string reason =
                "it cannot be read (" + failure.reason() + ") nor moved aside (" + error.message() + ")";
            Log::Error("Could not open the preference store " + file.string() + ": " + reason +
                       "; progress of this run will not be saved");
            return PreferenceStore::CannotSave(file, reason);
        }
        const std::string kept = "The preference store " + file.string() + " could not be read (" +
                                 failure.reason() + "); it was kept as " + aside.string();
        // The old values now lie under another name, so a second failure, damaged or not, ends in
        // an empty store that cannot save.
        try {
            auto fresh = std::make_unique<PreferenceStore>(file);
            Log::Error(kept + " and the game starts on a fresh store");
            return fresh;
        } catch (const PreferenceStore::OpenError& second) {
            Log::Error(kept + "; a fresh store cannot be made (" + second.reason() +
                       "), so progress of this run will not be saved");
            return PreferenceStore::CannotSave(file, second.reason());
        }
    }
}

} // namespace Engine
