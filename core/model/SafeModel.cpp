/*
 * Connects one model's live settings with the preference store and the server. Construction fills
 * the store from local data only; StartDownloadFromServer then runs the downloader that fits the
 * mode, with OnModelDownloaded as its receiver. The receiver merges, logs, saves and calls back in
 * that order, and while it is not called the settings, preferences and pending callback stay as
 * they were. Since the receiver refers to the model by a plain pointer, the destructor stops the
 * routines that were started.
 */
#include "core/model/SafeModel.h"

#include "core/model/HiddenFromLogs.h"
#include "core/model/JSONToSettings.h"
#include "core/model/ModelDownloader.h"
#include "core/model/OneStepModelDownloader.h"
#include "core/model/PreferencesToSettings.h"
#include "core/model/TwoStepsModelDownloader.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "utilities/extensions/NumberFormat.h"

#include <utility>

namespace Common::Model {

using Common::Connection::AbstractModelDownloader;

namespace {

Settings InitialSettings(const ModelDescription& description) {
    if (PreferencesToSettings::HasSavedModelDataFor(description)) {
        return PreferencesToSettings::Load(description);
    }
    // The description is shared and constant while the live store is changed in place, so the
    // model needs dictionaries of its own; otherwise merges would alter the declared defaults.
    return description.GetDefaultSettings().ShallowCopy();
}

// Keeps the downloader alive for as long as its routine runs.
Engine::Routine RunDownload(std::shared_ptr<AbstractModelDownloader> downloader,
                            AbstractModelDownloader::OnModelDownloaded receiver) {
    co_await downloader->DownloadModelRoutine(std::move(receiver));
}

} // namespace

// Members are initialised in the order of their declaration, so `description` must stay declared
// before `currentSettings`, whose initialiser dereferences it. The description passed in must not
// be null.
SafeModel::SafeModel(std::string app, std::string homeURL,
                     std::shared_ptr<const ModelDescription> modelDescription, Mode mode,
                     std::optional<std::vector<std::string>> forbiddenToLog)
    : forbiddenToLog(std::move(forbiddenToLog)), app(std::move(app)), homeURL(std::move(homeURL)),
      description(std::move(modelDescription)), currentSettings(InitialSettings(*description)), mode(mode) {}

SafeModel::~SafeModel() {
    for (const Download& download : downloads) {
        // The host may be gone before the model; Get then yields null and there is nothing to
        // stop.
        if (Engine::Component* host = download.host.Get()) {
            host->StopRoutine(download.routine);
        }
    }
}

// A second call replaces a callback that is still pending but does not stop the earlier download.
// Whichever download arrives first then uses up the newer callback.
void SafeModel::StartDownloadFromServer(Engine::Component& host, std::function<void()> callbackOnDownloaded) {
    this->callbackOnDownloaded = std::move(callbackOnDownloaded);
    Engine::RoutineHandle routine = host.StartRoutine(RunDownload(
        CreateModelDownloader(), [this](const Common::Utils::Json& json) { OnModelDownloaded(json); }));
    downloads.push_back({&host, routine});
}

void SafeModel::SaveSettings(const Settings& settings) {
    // Appending can add keys the store never had, unlike the merge used for GET_CONTENT.
    currentSettings.AppendSettingsFrom(settings);
    PreferencesToSettings::Save(*description, currentSettings);
}

std::shared_ptr<AbstractModelDownloader> SafeModel::CreateModelDownloader() const {
    using namespace Common::Connection;
    switch (mode) {
    case Mode::GET_CONTENT:
        return std::make_shared<ModelDownloader>(app, homeURL);
    case Mode::TWO_STEPS_SETTINGS:
        return std::make_shared<TwoStepsModelDownloader>(app, homeURL,
                                                         TwoStepsModelDownloader::Mode::SETTINGS);
    case Mode::TWO_STEPS_TRANSLATIONS:
        return std::make_shared<TwoStepsModelDownloader>(app, homeURL,
                                                         TwoStepsModelDownloader::Mode::TRANSLATIONS);
    case Mode::ONE_STEP_SETTINGS:
        return std::make_shared<OneStepModelDownloader>(app, homeURL, OneStepModelDownloader::Mode::SETTINGS);
    }
    // Every named mode returns above, so only a value outside the enumeration gets here.
    return nullptr;
}

void SafeModel::OnModelDownloaded(const Common::Utils::Json& jsonResult) {
    ParseSettings(jsonResult, *description);
    Engine::Log::Info("Downloaded model, time " +
                      Common::Utils::InvariantText(Engine::Time::realtimeSinceStartup()) +
                      ", with ID: " + description->GetIdentifier() + "  values: \n " +
                      currentSettings.ToString(HiddenFromLogs::With(forbiddenToLog), std::nullopt));
    PreferencesToSettings::Save(*description, currentSettings);
    if (callbackOnDownloaded) {
        // The member is emptied before the call, so the callback may itself start another download
        // with a new callback without losing it. The local copy also keeps the running function
        // alive. Moving from a std::function leaves its state unspecified, hence the explicit
        // nullptr.
        std::function<void()> callback = std::move(callbackOnDownloaded);
        callbackOnDownloaded = nullptr;
        callback();
    }
}

void SafeModel::ParseSettings(const Common::Utils::Json& jsonResult,
                              const ModelDescription& modelDescription) {
    // In this mode the store's keys are fixed by the saved or default settings: the server can
    // change their values but not add keys.
    if (mode == Mode::GET_CONTENT) {
        if (std::optional<Settings> parsed =
                JSONToSettings::ParseGetContentModel(jsonResult, modelDescription)) {
            currentSettings.OverrideWithSettingsFrom(*parsed);
        }
        return;
    }
    // The other three modes, settings and translations alike, share this conversion, and its merge
    // also accepts new keys.
    if (std::optional<Settings> parsed =
            JSONToSettings::ParseTwoStepsTranslations(jsonResult, modelDescription)) {
        currentSettings.AppendSettingsFrom(*parsed);
    }
}

} // namespace Common::Model
