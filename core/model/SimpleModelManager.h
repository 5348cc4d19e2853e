#pragma once

#include "core/model/AbstractModelManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace Common::Managers {

// A model manager that is its own single module: a subclass declares its keys and reacts to
// downloads in the manager itself, and supplies the model version.
class SimpleModelManager : public AbstractModelManager {
public:
    // Forwards the module operations to two delegates.
    class ExplicitImplementationModelModule : public Common::Model::ModelModule {
    public:
        std::function<void(Common::Model::ModelDescription&)> fillModelDelegate;
        std::function<void()> modelDownloadedDelegate;

        void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
        void OnModelDownloaded() override;
    };

    virtual void FillModelDescription(Common::Model::ModelDescription& descriptions) = 0;
    virtual void OnModelDownloaded() = 0;

protected:
    // One forwarding module bound to this manager's own operations.
    std::vector<std::unique_ptr<Common::Model::ModelModule>> ConstructModelModules() override;
};

} // namespace Common::Managers
