#pragma once

#include "ads/waterfall/AdWaterfallConfig.h"
#include "ads/waterfall/AdWaterfallSettings.h"
#include "core/model/ModelModule.h"

namespace Common::Managers {

// Declares the ad waterfall's server configuration in the game's model and reconfigures the
// waterfall each time the model is reported downloaded. The value may carry the build's
// ad-network setup in clear, so it is a fragment that logs of the model must leave out.
class AdWaterfallOrdersModule : public Common::Model::ModelModule {
public:
    static constexpr const char* SERIALIZED_CONFIG_KEY = "waterfall.serialized.config";

    // "waterfall.serialized.config" (text, empty).
    void FillModelDescription(Common::Model::ModelDescription& descriptions) override;
    // Configures the waterfall from the live settings.
    void OnModelDownloaded() override;

    // A configuration over the live settings and every step definition.
    Common::Waterfall::AdWaterfallConfig ConstructConfig() const;
    // One new instance of every step definition of the program, in their fixed order.
    static Common::Waterfall::AdWaterfallSettings::Definitions GatherSteps();
};

} // namespace Common::Managers
