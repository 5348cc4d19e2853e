#pragma once

#include "ads/waterfall/IAdWaterfallStep.h"
#include "engine/object/Object.h"
#include "engine/object/Type.h"

#include <memory>
#include <string>

namespace Common::Waterfall {

// Names one waterfall step for the configuration and makes its step objects. Holds no state.
class AdWaterfallStepDefinition : public Engine::Object {
public:
    // The identifier in settings keys and order texts.
    virtual std::string GetStepSettingsIdentifier() const = 0;
    // The step id kept in the step lists and reported in statistics.
    virtual std::string GetServerSideID() const = 0;
    // A new step object at every call.
    virtual std::shared_ptr<IAdWaterfallStep> GetAdWaterfallStep() const = 0;
    // The manager to switch off with the step, if any.
    virtual const Engine::Type* ToAppropriateManagerTypeForDisabling() const { return nullptr; }

    // The definition's full type name.
    std::string ToString() const { return GetType().FullName(); }
};

} // namespace Common::Waterfall
