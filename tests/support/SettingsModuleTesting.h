#pragma once

#include "core/model/ModelDescription.h"
#include "core/model/ModelModule.h"
#include "core/model/ModelModuleContext.h"
#include "core/model/Settings.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Testing {

// One declared key of a settings module: its kind and default as the description holds them.
struct DeclaredKey {
    using Value = std::variant<std::string, int32_t, float, bool>;
    std::string key;
    Value value;
    bool operator==(const DeclaredKey&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DeclaredKey& declared) {
    static const char* kinds[] = {"TEXT", "INT", "FLOAT", "BOOL"};
    out << declared.key << " " << kinds[declared.value.index()] << " ";
    std::visit([&](const auto& value) { out << value; }, declared.value);
    return out;
}

// Every key `module` declares into a fresh description, with its kind and default.
inline std::vector<DeclaredKey> DeclaredKeys(Common::Model::ModelModule& module) {
    using Common::Model::ModelDescription;
    ModelDescription description(8);
    module.FillModelDescription(description);
    const Common::Model::Settings& defaults = description.GetDefaultSettings();
    std::vector<DeclaredKey> keys;
    for (const auto& [key, type] : description.GetKeysAndTypes()) {
        switch (type) {
        case ModelDescription::ValueType::TEXT:
            keys.push_back({key, defaults.GetString(key)});
            break;
        case ModelDescription::ValueType::INT:
            keys.push_back({key, defaults.GetInt(key)});
            break;
        case ModelDescription::ValueType::FLOAT:
            keys.push_back({key, defaults.GetFloat(key)});
            break;
        case ModelDescription::ValueType::BOOL:
            keys.push_back({key, defaults.GetBool(key)});
            break;
        }
    }
    return keys;
}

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
            declared.value);
    }
}

// One row of a table of modules and the keys each declares, for ExpectDeclares.
struct KeysCase {
    const char* name;
    std::function<Common::Model::ModelDescription()> declare;
    std::vector<DeclaredKey> keys;
};

// Declares the keys of a default-made `Module` into a fresh description.
template <class Module> std::function<Common::Model::ModelDescription()> Declared() {
    return [] {
        Common::Model::ModelDescription description(8);
        Module module;
        module.FillModelDescription(description);
        return description;
    };
}

// A settings module set up as the model manager does it: its keys declared in a model of its
// own, the shared context set and the live store (a copy of the declared defaults, as on a first
// start) assigned; tests change `settings` as a download would.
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

} // namespace Testing
