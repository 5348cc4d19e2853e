#pragma once

#include "engine/resources/Asset.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

// Built-in resources by path under the data folder, without extension ("Game/settings",
// "Audio/click", "TitleScreen&LoadingResources/_Logo"). Texts are .txt, .json or .xml files,
// textures and sprites .png or .jpg, audio clips .wav or .ogg. View templates (Prefab) and other
// kinds are registered in code by path. A missing resource answers nullptr.
class Resources {
public:
    template <class T> static std::shared_ptr<T> Load(const std::string& path);
    // Every resource of kind T in the folder and its subfolders, in path order.
    template <class T> static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder);
    // The text resource at `path` parsed as JSON (member order kept); nothing when missing or
    // not valid JSON.
    static std::optional<nlohmann::ordered_json> LoadJson(const std::string& path);

    // Registers a template builder under a path ("Connectors/LoadingStateConnector").
    static void RegisterPrefab(const std::string& path, Prefab::Builder builder);
    // Registers how assets of kind T are made for a path (data assets read from JSON, say). The
    // loader answers nullptr when it has nothing for the path.
    template <class T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader);

    // Releases an asset from the cache.
    static void UnloadAsset(const Asset* asset);
    // Releases every cached asset that nothing else holds any more.
    static size_t UnloadUnusedAssets();

private:
    using AnyLoader = std::function<std::shared_ptr<Asset>(const std::string& path)>;
    static std::shared_ptr<Asset> LoadKind(std::type_index kind, const std::string& path);
    // Resource paths (without extension) of the files below a folder of the data folder.
    static std::vector<std::string> PathsIn(const std::string& folder);
    static void RegisterAnyLoader(std::type_index kind, AnyLoader loader);
};

template <class T> std::shared_ptr<T> Resources::Load(const std::string& path) {
    static_assert(std::is_base_of_v<Asset, T>, "resources are assets");
    return std::dynamic_pointer_cast<T>(LoadKind(typeid(T), path));
}

template <class T> std::vector<std::shared_ptr<T>> Resources::LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> found;
    for (const std::string& path : PathsIn(folder)) {
        if (auto asset = Load<T>(path)) {
            found.push_back(std::move(asset));
        }
    }
    return found;
}

template <class T>
void Resources::RegisterLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
    RegisterAnyLoader(typeid(T),
                      [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<Asset> {
                          return loader(path);
                      });
}

} // namespace Engine
