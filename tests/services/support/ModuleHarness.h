#pragma once

#include "core/model/ModelDescription.h"
#include "core/model/ModelModule.h"
#include "core/model/ModelModuleContext.h"
#include "core/model/Settings.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ServicesTesting {

// A settings module set up as the model manager does it: its keys declared in a model of its
// own, the shared context set and the live store (the declared defaults) assigned.
template <class Module> struct ModuleHarness {
    template <class... Args> explicit ModuleHarness(Args&&... args) : module(std::forward<Args>(args)...) {
        module.FillModelDescription(description);
        settings = description.GetDefaultSettings().ShallowCopy();
        module.SetContext(&context);
        module.AssignSettings(settings);
    }

    Common::Model::ModelDescription description{8};
    Common::Model::ModelModuleContext context;
    Common::Model::Settings settings;
    Module module;
};

// One declared key: its kind and its default.
struct DeclaredKey {
    std::string key;
    std::variant<std::string, int32_t, float, bool> defaultValue;
};

// The description holds exactly these keys, each with the kind and default given.
inline void ExpectDeclares(const Common::Model::ModelDescription& description,
                           const std::vector<DeclaredKey>& keys) {
    using ValueType = Common::Model::ModelDescription::ValueType;
    EXPECT_EQ(description.GetKeysAndTypes().size(), keys.size());
    const Common::Model::Settings& defaults = description.GetDefaultSettings();
    for (const DeclaredKey& declared : keys) {
        SCOPED_TRACE(declared.key);
        bool undeclared = true;
        const ValueType type = description.GetTypeFor(declared.key, undeclared);
        ASSERT_FALSE(undeclared);
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    EXPECT_EQ(type, ValueType::TEXT);
                    EXPECT_EQ(defaults.GetString(declared.key), value);
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    EXPECT_EQ(type, ValueType::INT);
                    EXPECT_EQ(defaults.GetInt(declared.key), value);
                } else if constexpr (std::is_same_v<T, float>) {
                    EXPECT_EQ(type, ValueType::FLOAT);
                    EXPECT_FLOAT_EQ(defaults.GetFloat(declared.key), value);
                } else {
                    EXPECT_EQ(type, ValueType::BOOL);
                    EXPECT_EQ(defaults.GetBool(declared.key), value);
                }
            },
            declared.defaultValue);
    }
}

} // namespace ServicesTesting
