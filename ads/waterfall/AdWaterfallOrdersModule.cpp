/*
 * Connects the waterfall to the model's life cycle: it declares the configuration key, and on each
 * download it builds a configuration over the live settings with fresh step definitions and has
 * the waterfall apply it.
 */
#include "ads/waterfall/AdWaterfallOrdersModule.h"

#include "ads/waterfall/AdWaterfall.h"
#include "ads/waterfall/steps/IronSourceAdWaterfallStepDefinition.h"
#include "ads/waterfall/steps/TapjoyWithFloorStepDefinition.h"
#include "engine/log/Log.h"
#include "utilities/extensions/StringExtensions.h"

#include <memory>
#include <string>
#include <vector>

namespace Common::Managers {

using namespace Common::Waterfall;

void AdWaterfallOrdersModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(SERIALIZED_CONFIG_KEY, std::string());
}

void AdWaterfallOrdersModule::OnModelDownloaded() {
    // A local is enough, since InitWithConfig takes what it needs during the call. The
    // configuration refers to the live settings and must not outlive them.
    AdWaterfallConfig config = ConstructConfig();
    AdWaterfall::get().InitWithConfig(config);
}

AdWaterfallConfig AdWaterfallOrdersModule::ConstructConfig() const {
    // The settings pointer is dereferenced unchecked, so it must be set before this is called.
    return AdWaterfallConfig(*settings(), GatherSteps());
}

AdWaterfallSettings::Definitions AdWaterfallOrdersModule::GatherSteps() {
    // The order has an effect: in the old mode, steps of equal priority are tried in the order
    // listed here. A definition missing from this list cannot be named by the server.
    AdWaterfallSettings::Definitions steps = {std::make_shared<IronSourceAdWaterfallStepDefinition>(),
                                              std::make_shared<TapjoyWithFloorStepDefinition>(),
                                              std::make_shared<TapjoyWithFloor1StepDefinition>(),
                                              std::make_shared<TapjoyWithFloor2StepDefinition>(),
                                              std::make_shared<TapjoyWithFloor3StepDefinition>(),
                                              std::make_shared<TapjoyWithoutFloorStepDefinition>()};
    std::vector<std::string> names;
    for (const auto& step : steps) {
        names.push_back(step->ToString());
    }
    Engine::Log::Info("Waterfall found " + std::to_string(steps.size()) +
                      " possible AdWaterfallSteps. Steps: " + StringExtensions::ToStringPretty(names));
    return steps;
}

} // namespace Common::Managers
