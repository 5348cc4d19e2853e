#pragma once

#include "core/model/AbstractModelManager.h"

#include <memory>
#include <vector>

namespace Testing {

// A model manager of the settings modules Modules alone, in that order, for tests of the code
// that finds a module through the model manager.
template <class... Modules> class ModuleModelManager : public Common::Managers::AbstractModelManager {
public:
    int32_t modelVersion() const override { return 8; }

protected:
    std::vector<std::unique_ptr<Common::Model::ModelModule>> ConstructModelModules() override {
        std::vector<std::unique_ptr<Common::Model::ModelModule>> modules;
        (modules.push_back(std::make_unique<Modules>()), ...);
        return modules;
    }
};

} // namespace Testing
