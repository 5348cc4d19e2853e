/*
 * Describes the Tapjoy entries of an ad waterfall, each pairing a settings identifier and a
 * server-side ID with a factory for its step. The definitions differ in the placement suffix they
 * hand to TapjoyAdWaterfallStep, and the one without a floor also names a manager type for
 * disabling. The same strings appear in the table of WaterfallStepIdentifier.cpp, so a renamed
 * identifier has to change in both places.
 */
#pragma once

#include "ads/networks/TapjoyManager.h"
#include "ads/waterfall/steps/AdWaterfallStepDefinition.h"
#include "ads/waterfall/steps/TapjoyAdWaterfallStep.h"

namespace Common::Waterfall {

// The offerwall network's steps, one per placement suffix.
class TapjoyWithFloorStepDefinition : public AdWaterfallStepDefinition {
public:
    std::string GetStepSettingsIdentifier() const override { return "tapjoy_with_floor"; }
    std::string GetServerSideID() const override { return "tapjoy-with-floor"; }
    // Each call builds a separate step, shared only by those who hold the returned pointer.
    std::shared_ptr<IAdWaterfallStep> GetAdWaterfallStep() const override {
        return std::make_shared<TapjoyAdWaterfallStep>("");
    }
};

// Deriving from the plain floor definition means that an override left out here would silently
// report the parent's identifier, ID or placement.
class TapjoyWithFloor1StepDefinition : public TapjoyWithFloorStepDefinition {
public:
    std::string GetStepSettingsIdentifier() const override { return "tapjoy_floor_1"; }
    // The ID is not the settings identifier with dashes: "tapjoy_floor_1" pairs with
    // "tapjoy-with-floor-1".
    std::string GetServerSideID() const override { return "tapjoy-with-floor-1"; }
    std::shared_ptr<IAdWaterfallStep> GetAdWaterfallStep() const override {
        return std::make_shared<TapjoyAdWaterfallStep>("_floor1");
    }
};

class TapjoyWithFloor2StepDefinition : public TapjoyWithFloorStepDefinition {
public:
    std::string GetStepSettingsIdentifier() const override { return "tapjoy_floor_2"; }
    std::string GetServerSideID() const override { return "tapjoy-with-floor-2"; }
    std::shared_ptr<IAdWaterfallStep> GetAdWaterfallStep() const override {
        return std::make_shared<TapjoyAdWaterfallStep>("_floor2");
    }
};

class TapjoyWithFloor3StepDefinition : public TapjoyWithFloorStepDefinition {
public:
    std::string GetStepSettingsIdentifier() const override { return "tapjoy_floor_3"; }
    std::string GetServerSideID() const override { return "tapjoy-with-floor-3"; }
    std::shared_ptr<IAdWaterfallStep> GetAdWaterfallStep() const override {
        return std::make_shared<TapjoyAdWaterfallStep>("_floor3");
    }
};

class TapjoyWithoutFloorStepDefinition : public TapjoyWithFloorStepDefinition {
public:
    std::string GetStepSettingsIdentifier() const override { return "tapjoy_without_floor"; }
    std::string GetServerSideID() const override { return "tapjoy-without-floor"; }
    std::shared_ptr<IAdWaterfallStep> GetAdWaterfallStep() const override {
        return std::make_shared<TapjoyAdWaterfallStep>("_nofloor");
    }
    // Overridden in this class alone, so the floor definitions keep what they inherit from
    // AdWaterfallStepDefinition.
    const Engine::Type* ToAppropriateManagerTypeForDisabling() const override {
        return &Engine::Type::Of<Common::Managers::TapjoyManager>();
    }
};

} // namespace Common::Waterfall
