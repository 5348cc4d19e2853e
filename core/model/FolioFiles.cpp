/*
 * Turns the built-in per-game resource into settings stores and hands them out by game name. The
 * first lookup loads and converts all records into a cache held by the current runtime, and later
 * lookups only search that cache. Load problems end in an empty map, so a lookup still returns a
 * usable store.
 */
#include "core/model/FolioFiles.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "utilities/json/JSONHelper.h"

#include <deque>
#include <exception>
#include <optional>

namespace Common::Folio {

using Common::Model::Settings;

namespace {

// The run's lookups: the stores of the file's games, and the empty stores handed out for games
// without a record (kept only so that the references stay valid for the run).
struct RuntimeFolioCache {
    // Unset means not read yet; set but empty means read without usable records, which keeps a
    // failed load from being repeated at each lookup.
    std::optional<std::map<std::string, Settings>> runtimeSettings;
    // A deque keeps references to its elements valid while it grows at the end; a vector could
    // move the stores handed out earlier.
    std::deque<Settings> emptyStores;
};

std::string DataFolder() {
    return Engine::Runtime::Current().config().dataDir.string();
}

} // namespace

std::string FolioFiles::jsonPath() {
    return DataFolder() + "/" + JSON_FILENAME;
}

std::string FolioFiles::runtimeJsonPath() {
    return DataFolder() + "/Resources/" + RUNTIME_JSON_FILENAME;
}

std::map<std::string, Settings::SerializableSettings> FolioFiles::LoadRuntimeSettings() {
    using Records = std::map<std::string, Settings::SerializableSettings>;
    std::shared_ptr<Engine::TextAsset> resource =
        Engine::Resources::Load<Engine::TextAsset>("RuntimeFolioData");
    if (!resource) {
        return {};
    }
    Common::Utils::Json decoded;
    try {
        decoded = Common::Utils::ParseJson(resource->text());
    } catch (const std::exception&) {
        // Malformed text becomes null and takes the same path as other unusable roots, so the
        // asset is unloaded in this case too.
        decoded = nullptr;
    }
    Engine::Resources::UnloadAsset(resource.get());
    try {
        return Common::Utils::JSONHelper::Deserialize<Records>(decoded);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("RuntimeFolioData is not an object of settings records: ") +
                             e.what());
        return {};
    }
}

Settings& FolioFiles::GetSettingsForGame(const std::string& game) {
    RuntimeFolioCache& cache = Engine::Runtime::Current().Local<RuntimeFolioCache>();
    if (!cache.runtimeSettings) {
        cache.runtimeSettings.emplace();
        for (const auto& [name, record] : LoadRuntimeSettings()) {
            cache.runtimeSettings->emplace(name, Settings::FromSerializableSettings(record));
        }
    }
    auto found = cache.runtimeSettings->find(game);
    if (found != cache.runtimeSettings->end()) {
        return found->second;
    }
    // Values written to this store are not seen by the next lookup of the same name, which gets
    // another one.
    return cache.emptyStores.emplace_back();
}

} // namespace Common::Folio
