#pragma once

#include "ads/crosspromo/CrosspromoSetupModule.h"
#include "ads/gating/CommonAdSettingsModule.h"
#include "core/model/AbstractModelManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace CrosspromoTesting {

// A model manager with the settings modules the cross-promotion service reads: the common ad
// settings (header count, X button, animator) and the cross-promotion set-up.
class CrosspromoModelManager : public Common::Managers::AbstractModelManager {
public:
    int32_t modelVersion() const override { return 8; }

protected:
    std::vector<std::unique_ptr<Common::Model::ModelModule>> ConstructModelModules() override { return {}; }
    void AppendDefaultModules() override {
        commonAdSettings = AppendModule<Common::Managers::CommonAdSettingsModule>();
        crosspromoSettings = AppendModule<Common::Managers::CrosspromoSetupModule>();
    }
};

} // namespace CrosspromoTesting
