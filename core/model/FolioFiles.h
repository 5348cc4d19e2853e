#pragma once

#include "core/model/Settings.h"

#include <map>
#include <string>

namespace Common::Folio {

// Reads the per-game runtime data file: the built-in resource "RuntimeFolioData", one JSON object
// from game name to a serialised settings record holding the values fixed per game build (the
// keys of the ad-network and game-services integrations). The game picks its own record by its
// configured game name. The file is read once per run, at the first lookup.
class FolioFiles {
public:
    // The settings tool's editable file.
    static constexpr const char* JSON_FILENAME = "FolioData.json";
    // The runtime file; the built-in resource is loaded by this name without its extension.
    static constexpr const char* RUNTIME_JSON_FILENAME = "RuntimeFolioData.json";

    // Where the settings tool keeps its two files, under the game's data folder; nothing at run
    // time reads them.
    static std::string jsonPath();
    static std::string runtimeJsonPath();

    // The file's records by game name; empty when the resource is missing or is not an object of
    // settings records.
    static std::map<std::string, Common::Model::Settings::SerializableSettings> LoadRuntimeSettings();
    // The store of that game, the same object at every call for the run; for a game without a
    // record, a new empty store at every call (not cached).
    static Common::Model::Settings& GetSettingsForGame(const std::string& game);
};

} // namespace Common::Folio
