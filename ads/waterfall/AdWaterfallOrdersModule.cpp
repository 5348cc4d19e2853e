#include "ads/waterfall/AdWaterfallOrdersModule.h"

#include <string>

namespace Common::Managers {

void AdWaterfallOrdersModule::FillModelDescription(Common::Model::ModelDescription& descriptions) {
    descriptions.AddDescription(SERIALIZED_CONFIG_KEY, std::string());
}

} // namespace Common::Managers
