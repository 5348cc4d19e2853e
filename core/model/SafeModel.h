#pragma once

#include "core/model/AbstractModelDownloader.h"
#include "core/model/ModelDescription.h"
#include "core/model/Settings.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/RoutineHandle.h"
#include "utilities/json/Json.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Model {

// One downloadable settings model that survives restarts: it starts from the copy saved in the
// preference store (or from the declared defaults when there is none), downloads fresh values
// with the strategy of its mode, merges them into its live store, saves the result and calls its
// owner back once.
//
// The live store is the same object for the model's whole life, so its holders see every merge.
// Downloads still in flight are stopped when the model is destroyed.
class SafeModel {
public:
    enum class Mode {
        GET_CONTENT = 0,
        TWO_STEPS_SETTINGS = 1,
        TWO_STEPS_TRANSLATIONS = 2,
        ONE_STEP_SETTINGS = 3
    };

    // forbiddenToLog: fragments whose lines the download log leaves out (besides those that are
    // never logged, see HiddenFromLogs).
    SafeModel(std::string app, std::string homeURL, std::shared_ptr<const ModelDescription> modelDescription,
              Mode mode = Mode::GET_CONTENT,
              std::optional<std::vector<std::string>> forbiddenToLog = std::nullopt);
    ~SafeModel();
    SafeModel(const SafeModel&) = delete;
    SafeModel& operator=(const SafeModel&) = delete;

    // The live store.
    Settings& settings() { return currentSettings; }
    const ModelDescription& modelDescription() const { return *description; }

    // Starts the mode's download as a routine on `host`; the callback (may be empty) runs once,
    // after the first download that was received and merged.
    void StartDownloadFromServer(Engine::Component& host, std::function<void()> callbackOnDownloaded);
    // Appends `settings` over the live store and saves the whole store.
    void SaveSettings(const Settings& settings);
    std::shared_ptr<Common::Connection::AbstractModelDownloader> CreateModelDownloader() const;
    // The downloaders' receiver: merges, logs, saves and calls back. A value that does not convert
    // throws before anything is merged, saved or called.
    void OnModelDownloaded(const Common::Utils::Json& jsonResult);
    // Converts with the mode's conversion and merges with the mode's merge.
    void ParseSettings(const Common::Utils::Json& jsonResult, const ModelDescription& modelDescription);

private:
    const std::optional<std::vector<std::string>> forbiddenToLog;
    const std::string app;
    const std::string homeURL;
    std::shared_ptr<const ModelDescription> description;
    Settings currentSettings;
    const Mode mode;
    std::function<void()> callbackOnDownloaded;
    struct Download {
        Engine::Ref<Engine::Component> host;
        Engine::RoutineHandle routine;
    };
    std::vector<Download> downloads;
};

} // namespace Common::Model
