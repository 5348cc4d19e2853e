/*
 * Makes the manager act as its own only module: ConstructModelModules builds one module whose two
 * delegates call the manager's virtual operations, so a subclass overrides those operations and
 * writes no module class.
 */
#include "core/model/SimpleModelManager.h"

namespace Common::Managers {

void SimpleModelManager::ExplicitImplementationModelModule::FillModelDescription(
    Common::Model::ModelDescription& descriptions) {
    fillModelDelegate(descriptions);
}

void SimpleModelManager::ExplicitImplementationModelModule::OnModelDownloaded() {
    modelDownloadedDelegate();
}

std::vector<std::unique_ptr<Common::Model::ModelModule>> SimpleModelManager::ConstructModelModules() {
    auto module = std::make_unique<ExplicitImplementationModelModule>();
    // Both delegates hold a bare `this`, so the module must not be called once the manager is
    // destroyed.
    module->fillModelDelegate = [this](Common::Model::ModelDescription& descriptions) {
        FillModelDescription(descriptions);
    };
    module->modelDownloadedDelegate = [this] { OnModelDownloaded(); };
    std::vector<std::unique_ptr<Common::Model::ModelModule>> modules;
    modules.push_back(std::move(module));
    return modules;
}

} // namespace Common::Managers
