#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace Engine {

// The store file of a run in its persistent data folder.
inline constexpr const char* preferenceStoreFileName = "preferences.sqlite";

// Opens the run's preference store in `dataFolder` so that the game always starts:
// - a data folder that is a file, and a store that cannot be read (not a database, damaged, a
//   table of other columns, a folder, a pipe, a link to nothing, or with a write-ahead log or
//   journal that is no file), are moved aside under the name followed by ".damaged-" and the time
//   `now` (UTC, "20260101-000000"); the game starts on a fresh store, and one error says what was
//   kept where; nothing of the folder is opened before it is known to be a regular file;
// - a store that cannot be written (no access, full disk) keeps what can be read of it, and the
//   run goes on with saves failing ("Could not save ...").
std::unique_ptr<PreferenceStore> OpenRunPreferences(const std::filesystem::path& dataFolder,
                                                    std::chrono::system_clock::time_point now);

} // namespace Engine
