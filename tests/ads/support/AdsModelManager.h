#pragma once

#include "ads/crosspromo/CrosspromoSetupModule.h"
#include "ads/gating/AllInOneAdRequirementsModule.h"
#include "ads/gating/CommonAdSettingsModule.h"
#include "ads/waterfall/AdWaterfallOrdersModule.h"
#include "core/model/AbstractModelManager.h"
#include "services/policy/PolicyPopupModule.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace AdsTesting {

// A model manager with the modules of the ads and the consent popup that every model manager of
// the game appends, in the game's order.
class AdsModelManager : public Common::Managers::AbstractModelManager {
public:
    int32_t modelVersion() const override { return 8; }

protected:
    std::vector<std::unique_ptr<Common::Model::ModelModule>> ConstructModelModules() override { return {}; }
    void AppendDefaultModules() override {
        using namespace Common::Managers;
        commonAdSettings = AppendModule<CommonAdSettingsModule>();
        policyPopupSettings = AppendModule<PolicyPopupModule>();
        crosspromoSettings = AppendModule<CrosspromoSetupModule>();
        allInOneAdRequirements = AppendModule<AllInOneAdRequirementsModule>();
        AppendModuleIfMissing<AdWaterfallOrdersModule>();
    }
};

} // namespace AdsTesting
