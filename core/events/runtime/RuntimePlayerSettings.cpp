/*
 * Reads the player settings from a JSON resource and keeps the latest result in a slot local to
 * the current runtime. GetAsset loads afresh on every call and overwrites the slot, while
 * loadedAsset only returns what the slot holds, so it is null until a GetAsset has succeeded.
 */
#include "core/events/runtime/RuntimePlayerSettings.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace {

struct LoadedSettings {
    std::shared_ptr<RuntimePlayerSettingsInstance> asset;
};

std::string Text(const nlohmann::ordered_json& data, const char* key) {
    auto it = data.find(key);
    // A missing key or a value of another type reads as empty text, so one bad field does not fail
    // the load.
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int32_t Integer(const nlohmann::ordered_json& data, const char* key) {
    auto it = data.find(key);
    // Only JSON integers count: 12 is taken, while 12.5 and "12" both give 0.
    return it != data.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

std::shared_ptr<RuntimePlayerSettingsInstance> Load() {
    std::optional<nlohmann::ordered_json> data =
        Engine::Resources::LoadJson(RuntimePlayerSettings::ASSET_PATH_IN_RESOURCES);
    // Released from the cache at once, so that the next call reads the file again.
    if (auto text =
            Engine::Resources::Load<Engine::TextAsset>(RuntimePlayerSettings::ASSET_PATH_IN_RESOURCES)) {
        Engine::Resources::UnloadAsset(text.get());
    }
    // Tested after the release above, so the cached text is dropped even when the JSON is
    // unusable.
    if (!data || !data->is_object()) {
        return nullptr;
    }
    auto settings =
        std::make_shared<RuntimePlayerSettingsInstance>(RuntimePlayerSettings::ASSET_PATH_IN_RESOURCES);
    settings->bundleVersion = Text(*data, "bundleVersion");
    settings->bundleIdentifier = Text(*data, "bundleIdentifier");
    settings->androidBundleVersionCode = Integer(*data, "androidBundleVersionCode");
    settings->iPhoneBundleIdentifier = Text(*data, "iPhoneBundleIdentifier");
    return settings;
}

} // namespace

std::shared_ptr<RuntimePlayerSettingsInstance> RuntimePlayerSettings::GetAsset() {
    auto& loaded = Engine::Runtime::Current().Local<LoadedSettings>();
    // A failed load stores null here too, replacing settings from an earlier successful call.
    // Callers that kept the earlier pointer still own that object.
    loaded.asset = Load();
    if (!loaded.asset) {
        Engine::Log::Error("There's no RuntimePlayerSettings asset in Resources!");
    }
    return loaded.asset;
}

std::shared_ptr<RuntimePlayerSettingsInstance> RuntimePlayerSettings::loadedAsset() {
    return Engine::Runtime::Current().Local<LoadedSettings>().asset;
}
