/*
 * Loads resources by kind and path, and builds objects from prefabs. LoadKind asks the current
 * runtime's cache first and turns to LoadBuiltIn on a miss, which reads a file, looks up a
 * registered prefab builder or calls a registered loader. Prefabs and loaders live in registries
 * shared by the whole process, while loaded assets belong to the runtime's cache. Instantiate runs
 * a prefab's builder with awakening held back until the copy is placed.
 */
#include "engine/resources/Resources.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/ResourceCache.h"
#include "engine/resources/WavHeader.h"
#include "engine/runtime/Runtime.h"
#include "engine/transform/Transform.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine {
namespace {

// Being a local static, the registry is created on first use, so it can be filled even while other
// globals are still being initialised.
std::map<std::string, Prefab::Builder>& prefabs() {
    static std::map<std::string, Prefab::Builder> registry;
    return registry;
}

std::map<std::type_index, std::function<std::shared_ptr<Asset>(const std::string&)>>& loaders() {
    static std::map<std::type_index, std::function<std::shared_ptr<Asset>(const std::string&)>> registry;
    return registry;
}

// "Game/settings" gives "settings"; a path without a slash is returned whole.
std::string LastPart(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives nullptr when nothing is found. When several files share a path, the order of the
// extensions decides: for a text asset, ".txt" comes before ".json".
std::shared_ptr<Asset> LoadBuiltIn(ResourceCache& cache, std::type_index kind, const std::string& path) {
    if (kind == typeid(TextAsset)) {
        auto file = cache.Find(path, {".txt", ".json", ".xml", ".bytes", ".csv"});
        auto bytes = file ? ReadFile(*file) : std::nullopt;
        return bytes ? std::make_shared<TextAsset>(LastPart(path), std::string(bytes->begin(), bytes->end()))
                     : nullptr;
    }
    if (kind == typeid(Texture2D)) {
        auto file = cache.Find(path, {".png", ".jpg", ".jpeg", ".bmp", ".tga"});
        auto bytes = file ? ReadFile(*file) : std::nullopt;
        if (!bytes) {
            return nullptr;
        }
        auto texture = Texture2D::Decode(LastPart(path), *bytes);
        if (!texture) {
            // A missing file fails quietly, but one that exists and cannot be decoded is logged.
            Log::Error("The picture " + file->string() + " could not be decoded");
        }
        return texture;
    }
    if (kind == typeid(Sprite)) {
        // The sprite is wrapped around whatever texture loads for the same path, so it needs no
        // file of its own kind.
        auto texture = Resources::Load<Texture2D>(path);
        return texture ? std::make_shared<Sprite>(LastPart(path), texture) : nullptr;
    }
    if (kind == typeid(AudioClip)) {
        auto file = cache.Find(path, {".wav", ".ogg", ".mp3", ".flac"});
        if (!file) {
            return nullptr;
        }
        // The clip is given the file's path, and only its length is worked out here.
        auto clip = std::make_shared<AudioClip>(LastPart(path), *file);
        clip->SetLength(WavLengthSeconds(*file));
        return clip;
    }
    if (kind == typeid(Prefab)) {
        auto it = prefabs().find(path);
        return it == prefabs().end() ? nullptr : std::make_shared<Prefab>(LastPart(path), it->second);
    }
    // Registered loaders come last, so one registered for a kind handled above is not reached from
    // here.
    auto it = loaders().find(kind);
    return it == loaders().end() ? nullptr : it->second(path);
}

} // namespace

std::shared_ptr<Asset> Resources::LoadKind(std::type_index kind, const std::string& path) {
    ResourceCache& cache = Runtime::Current().resources();
    if (auto cached = cache.Get(kind, path)) {
        return cached;
    }
    auto asset = LoadBuiltIn(cache, kind, path);
    // Failures are not cached, so a later call looks again and can find a resource that has since
    // appeared.
    if (asset) {
        cache.Put(kind, path, asset);
    }
    return asset;
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(const std::string& path) {
    auto text = Load<TextAsset>(path);
    if (!text) {
        return std::nullopt;
    }
    // With exceptions turned off, bad input gives a discarded value instead of throwing. The JSON
    // is parsed anew on each call, so callers can change their result freely.
    auto json = nlohmann::ordered_json::parse(text->text(), nullptr, false);
    if (json.is_discarded()) {
        Log::Error("The resource " + path + " is not valid JSON");
        return std::nullopt;
    }
    return json;
}

std::vector<std::string> Resources::PathsIn(const std::string& folder) {
    ResourceCache& cache = Runtime::Current().resources();
    std::vector<std::string> paths;
    std::filesystem::path root = cache.dataDir() / folder;
    std::error_code error;
    if (folder.find("..") != std::string::npos || !std::filesystem::is_directory(root, error)) {
        return paths;
    }
    // The error code forms of these calls end the walk on a failure instead of throwing, and the
    // paths gathered so far are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) {
            std::filesystem::path relative = std::filesystem::relative(it->path(), cache.dataDir(), error);
            // Paths are relative to the data folder, not to the folder asked for, and lose their
            // extension: "Game/settings.json" becomes "Game/settings", the form that Find takes.
            paths.push_back(relative.replace_extension().generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    // Files that differ only in extension, such as "a.png" and "a.txt", leave the same path twice.
    // Sorting comes first because unique drops only neighbouring repeats.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// Registering a path again replaces its builder for later loads; a Prefab already in the cache
// keeps the builder it was made with until it is forgotten.
void Resources::RegisterPrefab(const std::string& path, Prefab::Builder builder) {
    prefabs()[path] = std::move(builder);
}

void Resources::RegisterAnyLoader(std::type_index kind, AnyLoader loader) {
    loaders()[kind] = std::move(loader);
}

void Resources::UnloadAsset(const Asset* asset) {
    Runtime::Current().resources().Forget(asset);
}

size_t Resources::UnloadUnusedAssets() {
    return Runtime::Current().resources().ReleaseUnused();
}

namespace {

// Position and rotation must be both given or both null, as only the position is tested. The
// placement happens before the deferral ends, so components awake with the root already where it
// belongs.
GameObject* Build(const Prefab& prefab, GameObject* parent, const Vector3* position,
                  const Quaternion* rotation) {
    Runtime& runtime = Runtime::Current();
    runtime.BeginDeferredAwake();
    GameObject* object = nullptr;
    try {
        object = prefab.Build(parent);
        if (object && position) {
            object->transform().SetPositionAndRotation(*position, *rotation);
        }
    } catch (...) {
        // The deferral must also be closed when the builder throws, or the runtime would go on
        // holding back awakenings.
        runtime.EndDeferredAwake();
        throw;
    }
    runtime.EndDeferredAwake();
    return object;
}

} // namespace

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent) {
    return Build(prefab, parent, &position, &rotation);
}

} // namespace Engine
