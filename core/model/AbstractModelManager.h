#pragma once

#include "core/managers/Manager.h"
#include "core/model/ModelDescription.h"
#include "core/model/ModelModule.h"
#include "core/model/ModelModuleContext.h"
#include "core/model/SafeModel.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Common::Managers {

class AchievementsModule;
class AllInOneAdRequirementsModule;
class CommonAdSettingsModule;
class CrosspromoSetupModule;
class PolicyPopupModule;
class RankingsModule;

// Owns the game's settings model. When initialised it builds the settings modules (the concrete
// manager's, then the default ones that the game's model managers append, game/DefaultModelModules),
// lets each declare its keys, loads the model (the saved copy or the defaults), starts the
// download, applies the built-in "Game/settings" over the model and hands the live store to every
// module. Each module is told when the model counts as downloaded:
// when the download arrives, or, on a start after the consent policy was accepted, 14 s after
// initialisation when it has not arrived by then (and again when it arrives later).
class AbstractModelManager : public Manager {
public:
    // Called with the retry action that moves the download deadline.
    using OnDownloadError = std::function<void(std::function<void()> retry)>;

    // Scene data: the download strategy and the fragments whose lines the download log leaves
    // out (besides those never logged, see HiddenFromLogs).
    Common::Model::SafeModel::Mode modelMode = Common::Model::SafeModel::Mode::TWO_STEPS_SETTINGS;
    std::optional<std::vector<std::string>> forbiddenToLogFromSafeModel;

    // The default modules, also in the module list (nullptr before initialisation and in a model
    // without them).
    CommonAdSettingsModule* commonAdSettings = nullptr;
    PolicyPopupModule* policyPopupSettings = nullptr;
    CrosspromoSetupModule* crosspromoSettings = nullptr;
    AllInOneAdRequirementsModule* allInOneAdRequirements = nullptr;
    RankingsModule* rankingsSettings = nullptr;
    AchievementsModule* achievementsSettings = nullptr;

    virtual int32_t modelVersion() const = 0;
    // Whether the modules have been told that the model is downloaded; never goes back to false.
    bool modelDownloaded() const { return modelDownloaded_; }
    // The context every module shares (nullptr before initialisation).
    Common::Model::ModelModuleContext* modulesContext() const { return modulesContext_.get(); }
    // Every module's keys (nullptr before initialisation).
    Common::Model::ModelDescription* modelDescription() const { return modelDescription_.get(); }
    // The game's model (nullptr before initialisation).
    Common::Model::SafeModel* safeModel() const { return safeModel_.get(); }
    // All modules in declaration and notification order.
    const std::vector<std::unique_ptr<Common::Model::ModelModule>>& modules() const { return modules_; }
    // The first module that is a T; nullptr when none is.
    template <class T> T* FindModule() const {
        for (const auto& module : modules_) {
            if (auto* found = dynamic_cast<T*>(module.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Appends a new T to the module list; for AppendDefaultModules.
    template <class T, class... Args> T* AppendModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = module.get();
        modules_.push_back(std::move(module));
        return added;
    }
    // Appends a new T unless a module of exactly type T is in the list already.
    template <class T> void AppendModuleIfMissing() {
        for (const auto& module : modules_) {
            const Common::Model::ModelModule& held = *module;
            if (typeid(held) == typeid(T)) {
                return;
            }
        }
        AppendModule<T>();
    }

    virtual bool ModelCheck();
    // Marks the model downloaded and tells every module, in list order (again on a second call).
    virtual void ModelDownloaded();
    // After `after` seconds of real time, tells the modules as if downloaded unless the model is
    // downloaded by then ("Assumed Model Download"). Run it on this manager.
    Engine::Routine AssumeModelDownloaded(float after);
    // True once the deadline has passed without a download (after calling onError, when given,
    // with the retry action that moves the deadline one window on); false otherwise.
    bool CheckModelDownloadError(const OnDownloadError& onError);
    void SetDownloadTimeLimits(float assumeModelDownloaded, float waitTimeForSettings);
    // The live store's filtered dump; lines mentioning the waterfall configuration or a
    // key-like fragment are always left out.
    std::string ToString(const std::optional<std::vector<std::string>>& forbidden,
                         const std::optional<std::vector<std::string>>& allowed) const;

protected:
    void Init() override;
    virtual void ConstructModulesAndStartDownload();
    // The concrete manager's modules, in order.
    virtual std::vector<std::unique_ptr<Common::Model::ModelModule>> ConstructModelModules() = 0;
    // Appends the modules that follow the concrete manager's own (and fills the default-module
    // fields); none here. The game's model managers append the game's default set.
    virtual void AppendDefaultModules() {}

private:
    void StopRoutinesAndDownload();
    void LoadDefaultSettings();

    float assumeModelDownloaded = 14.0f;
    float waitTimeForSettings = 30.0f;
    float timeWaitedForSettings = 30.0f;
    bool modelDownloaded_ = false;
    std::unique_ptr<Common::Model::ModelModuleContext> modulesContext_;
    std::shared_ptr<Common::Model::ModelDescription> modelDescription_;
    // Destroyed before the model whose store they hold.
    std::unique_ptr<Common::Model::SafeModel> safeModel_;
    std::vector<std::unique_ptr<Common::Model::ModelModule>> modules_;
};

} // namespace Common::Managers
