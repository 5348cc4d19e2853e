/*
 * Gives tests a small model manager: the list of constructed modules stays empty, and the popup's
 * module is appended as a default one, its result kept in the inherited policyPopupSettings.
 */
#pragma once

#include "core/model/AbstractModelManager.h"
#include "services/policy/PolicyPopupModule.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ServicesTesting {

// A model manager with the consent popup's module alone.
class TestModelManager : public Common::Managers::AbstractModelManager {
public:
    int32_t modelVersion() const override { return 8; }

protected:
    std::vector<std::unique_ptr<Common::Model::ModelModule>> ConstructModelModules() override { return {}; }
    void AppendDefaultModules() override {
        policyPopupSettings = AppendModule<Common::Managers::PolicyPopupModule>();
    }
};

} // namespace ServicesTesting
