/*
 * Runs the settings model from start-up to readiness. The modules first fill one shared
 * description, which a SafeModel then uses for the download, while bundled settings give the
 * modules something to work with at once. Readiness comes from the download callback or from a
 * timed assumption, and both go through ModelDownloaded. Callers poll ModelCheck for readiness and
 * CheckModelDownloadError for an expired wait.
 */
#include "core/model/AbstractModelManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/model/HiddenFromLogs.h"
#include "core/screens/StartingPolicyShowState.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "utilities/json/JSONHelper.h"

#include <exception>

namespace Common::Managers {

using Common::Model::ModelDescription;
using Common::Model::ModelModuleContext;
using Common::Model::SafeModel;
using Common::Model::Settings;

void AbstractModelManager::Init() {
    ConstructModulesAndStartDownload();
}

void AbstractModelManager::ConstructModulesAndStartDownload() {
    modules_ = ConstructModelModules();
    AppendDefaultModules();

    modulesContext_ = std::make_unique<ModelModuleContext>();
    modelDescription_ = std::make_shared<ModelDescription>(modelVersion());
    // The description must be filled before StopRoutinesAndDownload hands it to the SafeModel.
    for (const auto& module : modules_) {
        module->FillModelDescription(*modelDescription_);
        module->SetContext(modulesContext_.get());
    }
    // An absolute time: started at 10 with a wait of 5, the download counts as late after 15.
    timeWaitedForSettings = Engine::Time::realtimeSinceStartup() + waitTimeForSettings;
    StopRoutinesAndDownload();
}

void AbstractModelManager::StopRoutinesAndDownload() {
    // Ends a timer left from an earlier run, which could otherwise announce the model before the
    // new wait is over.
    StopAllRoutines();
    // A missing connection only leaves the name and address empty; the bundled settings are still
    // loaded and assigned below.
    const auto* connection = Manager::Get<ConnectionInfoManager>();
    std::string gameName = connection ? connection->gameName : std::string();
    std::string homeURL = connection ? connection->homeURL() : std::string();
    if (!connection) {
        Engine::Log::Warning("No ConnectionInfoManager: the settings model cannot be downloaded");
    }
    // Frees the old model first; the assignment alone would build the new one while the old still
    // exists.
    safeModel_.reset();
    safeModel_ = std::make_unique<SafeModel>(gameName, homeURL, modelDescription_, modelMode,
                                             forbiddenToLogFromSafeModel);
    safeModel_->StartDownloadFromServer(*this, [this] { ModelDownloaded(); });
    if (States::StartingPolicyShowState::wasInitialPolicyShown()) {
        StartRoutine(AssumeModelDownloaded(assumeModelDownloaded));
    }
    // Comes before the assignment below, so a bundled record is already saved in the model when
    // the modules receive its settings.
    LoadDefaultSettings();
    for (const auto& module : modules_) {
        module->AssignSettings(safeModel_->settings());
    }
}

void AbstractModelManager::LoadDefaultSettings() {
    std::shared_ptr<Engine::TextAsset> resource = Engine::Resources::Load<Engine::TextAsset>("Game/settings");
    if (!resource) {
        return;
    }
    std::optional<Settings::SerializableSettings> record;
    try {
        // Text that decodes to an empty record and text that throws share the error report below;
        // a missing resource is passed over silently.
        record = Common::Utils::JSONHelper::Deserialize<std::optional<Settings::SerializableSettings>>(
            resource->text());
    } catch (const std::exception&) {
        record.reset();
    }
    if (!record) {
        Engine::Log::Error("Couldnt deserialize settings.txt");
        return;
    }
    safeModel_->SaveSettings(Settings::FromSerializableSettings(*record));
}

bool AbstractModelManager::ModelCheck() {
    return modelDownloaded_;
}

// A reply that arrives after the assumed download calls this again, so a module's
// OnModelDownloaded should tolerate a second call.
void AbstractModelManager::ModelDownloaded() {
    modelDownloaded_ = true;
    for (const auto& module : modules_) {
        module->OnModelDownloaded();
    }
}

Engine::Routine AbstractModelManager::AssumeModelDownloaded(float after) {
    co_await Engine::WaitForSecondsRealtime(after);
    // Checked after the wait, so a reply received meanwhile leaves nothing to do.
    if (!modelDownloaded_) {
        Engine::Log::Info("Assumed Model Download");
        ModelDownloaded();
    }
}

bool AbstractModelManager::CheckModelDownloadError(const OnDownloadError& onError) {
    if (Engine::Time::realtimeSinceStartup() > timeWaitedForSettings && !modelDownloaded_) {
        if (onError) {
            // The callback handed out only moves the deadline, counted from the moment it is
            // called; it does not restart the download. It captures this manager and must not
            // outlive it.
            onError([this] {
                timeWaitedForSettings = Engine::Time::realtimeSinceStartup() + waitTimeForSettings;
            });
        }
        return true;
    }
    return false;
}

// A timer or deadline already running keeps its old value; the new limits count from the next one
// set.
void AbstractModelManager::SetDownloadTimeLimits(float assumeModelDownloaded, float waitTimeForSettings) {
    this->assumeModelDownloaded = assumeModelDownloaded;
    this->waitTimeForSettings = waitTimeForSettings;
}

std::string AbstractModelManager::ToString(const std::optional<std::vector<std::string>>& forbidden,
                                           const std::optional<std::vector<std::string>>& allowed) const {
    if (!safeModel_) {
        return "";
    }
    return safeModel_->settings().ToString(Common::Model::HiddenFromLogs::With(forbidden), allowed);
}

} // namespace Common::Managers
