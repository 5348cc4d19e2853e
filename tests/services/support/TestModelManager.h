#pragma once

#include "core/model/AbstractModelManager.h"
#include "game/DefaultModelModules.h"

#include <memory>
#include <vector>

namespace ServicesTesting {

// A model manager with the default modules only.
class TestModelManager : public Common::Managers::AbstractModelManager {
public:
    int32_t modelVersion() const override { return 8; }

protected:
    std::vector<std::unique_ptr<Common::Model::ModelModule>> ConstructModelModules() override { return {}; }
    void AppendDefaultModules() override { Game::AppendDefaultModelModules(*this); }
};

} // namespace ServicesTesting
