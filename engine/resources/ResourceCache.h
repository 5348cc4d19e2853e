#pragma once

#include "engine/resources/Asset.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace Engine {

// The runtime's cache of built-in resources read from the data folder, keyed by kind and path.
class ResourceCache {
public:
    explicit ResourceCache(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The file for a resource path ("Game/settings") with one of the extensions, if it exists.
    // Paths that leave the data folder ("..", absolute paths) find nothing.
    std::optional<std::filesystem::path> Find(const std::string& path,
                                              std::initializer_list<const char*> extensions) const;

    std::shared_ptr<Asset> Get(std::type_index kind, const std::string& path) const;
    void Put(std::type_index kind, const std::string& path, std::shared_ptr<Asset> asset);
    // Forgets one asset (it lives on while others hold it).
    void Forget(const Asset* asset);
    // Forgets every asset that only the cache still holds; answers how many.
    size_t ReleaseUnused();
    size_t Count() const { return entries_.size(); }

private:
    std::filesystem::path dataDir_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> entries_;
};

} // namespace Engine
