#pragma once

#include "core/model/ModelDescription.h"
#include "core/model/ModelModule.h"
#include "core/model/Settings.h"

#include <cstdint>
#include <ostream>
#include <string>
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

// A settings module reading a plain store that holds its declared defaults, as the model manager
// leaves a module on a first start; tests change `settings` as a download would.
template <class Module> struct ModuleWithDefaults {
    template <class... Args>
    explicit ModuleWithDefaults(Args&&... args) : module(std::forward<Args>(args)...) {
        Common::Model::ModelDescription description(8);
        module.FillModelDescription(description);
        settings.AppendSettingsFrom(description.GetDefaultSettings());
        module.AssignSettings(settings);
    }

    Common::Model::Settings settings;
    Module module;
};

} // namespace Testing
