#pragma once

#include "ads/waterfall/IAdWaterfallStep.h"
#include "engine/object/Type.h"

#include <memory>
#include <optional>
#include <string>

namespace Common::Waterfall {

// The known steps by name.
enum class WaterfallStepIdentifier {
    TAPJOY_WITH_FLOOR = 0,
    TAPJOY_FLOOR_1 = 1,
    TAPJOY_FLOOR_2 = 2,
    TAPJOY_FLOOR_3 = 3,
    TAPJOY_FLOOR_4 = 4,
    TAPJOY_WITHOUT_FLOOR = 5,
    IRONSOURCE = 6
};

class WaterfallStepIdentifiersExtensions {
public:
    // The lower-case enumerator name ("tapjoy_floor_1").
    static std::string ToStepSettingsIdentifier(WaterfallStepIdentifier identifier);
    // "tapjoy-with-floor", "tapjoy-with-floor-1" ... "tapjoy-without-floor"; none for IRONSOURCE.
    static std::optional<std::string> ToStepServerSideID(WaterfallStepIdentifier identifier);
    // A new step object of that kind.
    static std::shared_ptr<IAdWaterfallStep> ToAdWaterfallStep(WaterfallStepIdentifier identifier);
    // The offerwall manager for TAPJOY_WITHOUT_FLOOR, none otherwise.
    static const Engine::Type* ToAppropriateManagerType(WaterfallStepIdentifier identifier);
};

} // namespace Common::Waterfall
