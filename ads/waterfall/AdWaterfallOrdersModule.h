#pragma once

#include "core/model/ModelModule.h"

namespace Common::Managers {

// Declares the ad waterfall's server configuration in the game's model. The value may carry the
// build's ad-network setup in clear, so it is a fragment that logs of the model must leave out.
class AdWaterfallOrdersModule : public Common::Model::ModelModule {
public:
    static constexpr const char* SERIALIZED_CONFIG_KEY = "waterfall.serialized.config";

    // "waterfall.serialized.config" (text, empty).
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    void OnModelDownloaded() override {}
};

} // namespace Common::Managers
