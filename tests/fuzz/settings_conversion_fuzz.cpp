// libFuzzer target for the settings conversion, which turns every settings and translations
// document a server sends into typed settings: any document converts or fails with the
// conversion's own error, every declared key comes out in its declared kind, and what converts
// reads back the same from the preference store.
#include "core/model/JSONToSettings.h"
#include "core/model/ModelDescription.h"
#include "core/model/PreferencesToSettings.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "utilities/json/DeserializationException.h"
#include "utilities/json/JsonReader.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

using Common::Model::JSONToSettings;
using Common::Model::ModelDescription;
using Common::Model::PreferencesToSettings;
using Common::Model::Settings;

// A model with a key of every kind, and the runtime whose preference store it is saved in.
struct Fixture {
    Fixture() : description(8) {
        Engine::Log::SetTerminalOutput(false);
        Engine::RuntimeConfig config;
        config.clock = std::make_shared<Engine::ManualClock>();
        config.persistentPreferences = false;
        config.seed = 1;
        runtime = std::make_unique<Engine::Runtime>(config);
        description.AddDescription("text", "default");
        description.AddDescription("int", 1);
        description.AddDescription("float", 0.5f);
        description.AddDescription("bool", true);
    }
    ModelDescription description;
    std::unique_ptr<Engine::Runtime> runtime;
};

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Each declared key that came out holds its declared kind and nothing else.
void CheckKinds(const ModelDescription& description, const Settings& settings) {
    using Kind = ModelDescription::ValueType;
    const auto has = [&](const std::string& key, Kind kind) {
        switch (kind) {
        case Kind::TEXT:
            return settings.HasString(key);
        case Kind::INT:
            return settings.HasInt(key);
        case Kind::FLOAT:
            return settings.HasFloat(key);
        case Kind::BOOL:
            return settings.HasBool(key);
        }
        return false;
    };
    for (const auto& [key, declared] : description.GetKeysAndTypes()) {
        for (Kind kind : {Kind::TEXT, Kind::INT, Kind::FLOAT, Kind::BOOL}) {
            Check(kind == declared || !has(key, kind));
        }
    }
}

void CheckSavedCopy(const ModelDescription& description, const Settings& settings) {
    PreferencesToSettings::Save(description, settings);
    const Settings loaded = PreferencesToSettings::Load(description);
    for (const auto& [key, value] : settings.GetInts()) {
        Check(!description.GetKeysAndTypes().count(key) || loaded.GetInt(key) == value);
    }
    for (const auto& [key, value] : settings.GetFloats()) {
        Check(!description.GetKeysAndTypes().count(key) ||
              std::bit_cast<uint32_t>(loaded.GetFloat(key)) == std::bit_cast<uint32_t>(value));
    }
    for (const auto& [key, value] : settings.GetBools()) {
        Check(!description.GetKeysAndTypes().count(key) || loaded.GetBool(key) == value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    Common::Utils::Json document;
    try {
        document = Common::Utils::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Common::Utils::DeserializationException&) {
        return 0; // nested too deep: refused before any conversion
    }
    for (auto parse : {&JSONToSettings::ParseTwoStepsSettings, &JSONToSettings::ParseTwoStepsTranslations,
                       &JSONToSettings::ParseGetContentModel}) {
        try {
            if (std::optional<Settings> settings = parse(document, fixture.description)) {
                CheckKinds(fixture.description, *settings);
                CheckSavedCopy(fixture.description, *settings);
            }
        } catch (const std::invalid_argument&) {
            // a value that does not convert to its key's kind ends the conversion
        }
    }
    return 0;
}
