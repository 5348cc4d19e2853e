/*
 * Maps each waterfall step identifier to its settings name, server ID, step object and manager
 * type. The texts sit in one switch, NamesOf, which the first three conversions read, while the
 * manager type is decided by a direct comparison. A new enumerator therefore needs a case in
 * NamesOf, and its own branch in ToAdWaterfallStep if it is not a Tapjoy step.
 */
#include "ads/waterfall/steps/WaterfallStepIdentifier.h"

#include "ads/networks/TapjoyManager.h"
#include "ads/waterfall/steps/IronSourceAdWaterfallStep.h"
#include "ads/waterfall/steps/TapjoyAdWaterfallStep.h"

namespace Common::Waterfall {

namespace {
// A null serverSideId or placementSuffix means the step has none; settingsIdentifier must never be
// null, because a std::string is built from it unchecked.
struct Names {
    const char* settingsIdentifier;
    const char* serverSideId;
    const char* placementSuffix;
};
Names NamesOf(WaterfallStepIdentifier identifier) {
    switch (identifier) {
    case WaterfallStepIdentifier::TAPJOY_WITH_FLOOR:
        return {"tapjoy_with_floor", "tapjoy-with-floor", ""};
    case WaterfallStepIdentifier::TAPJOY_FLOOR_1:
        return {"tapjoy_floor_1", "tapjoy-with-floor-1", "_floor1"};
    case WaterfallStepIdentifier::TAPJOY_FLOOR_2:
        return {"tapjoy_floor_2", "tapjoy-with-floor-2", "_floor2"};
    case WaterfallStepIdentifier::TAPJOY_FLOOR_3:
        return {"tapjoy_floor_3", "tapjoy-with-floor-3", "_floor3"};
    case WaterfallStepIdentifier::TAPJOY_FLOOR_4:
        return {"tapjoy_floor_4", "tapjoy-with-floor-4", "_floor4"};
    case WaterfallStepIdentifier::TAPJOY_WITHOUT_FLOOR:
        return {"tapjoy_without_floor", "tapjoy-without-floor", "_nofloor"};
    case WaterfallStepIdentifier::IRONSOURCE:
        return {"ironsource", nullptr, nullptr};
    }
    // Reached by a value outside the enumerators, such as a cast 7, which then gets neither a
    // server ID nor a step.
    return {"", nullptr, nullptr};
}
} // namespace

std::string WaterfallStepIdentifiersExtensions::ToStepSettingsIdentifier(WaterfallStepIdentifier identifier) {
    return NamesOf(identifier).settingsIdentifier;
}

std::optional<std::string>
WaterfallStepIdentifiersExtensions::ToStepServerSideID(WaterfallStepIdentifier identifier) {
    const char* id = NamesOf(identifier).serverSideId;
    return id ? std::optional<std::string>(id) : std::nullopt;
}

std::shared_ptr<IAdWaterfallStep>
WaterfallStepIdentifiersExtensions::ToAdWaterfallStep(WaterfallStepIdentifier identifier) {
    // Has to come before the suffix lookup: IRONSOURCE has a null suffix and would end as a null
    // step there.
    if (identifier == WaterfallStepIdentifier::IRONSOURCE) {
        return std::make_shared<IronSourceAdWaterfallStep>();
    }
    const char* suffix = NamesOf(identifier).placementSuffix;
    // The test is on the pointer, not on the text it points to.
    return suffix ? std::make_shared<TapjoyAdWaterfallStep>(suffix) : nullptr;
}

const Engine::Type*
WaterfallStepIdentifiersExtensions::ToAppropriateManagerType(WaterfallStepIdentifier identifier) {
    return identifier == WaterfallStepIdentifier::TAPJOY_WITHOUT_FLOOR
               ? &Engine::Type::Of<Common::Managers::TapjoyManager>()
               : nullptr;
}

} // namespace Common::Waterfall
