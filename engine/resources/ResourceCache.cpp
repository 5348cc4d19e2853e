/*
 * Maps resource paths to files under the data folder and keeps loaded assets alive in a map. Kind
 * and path together form the key, so a texture and a sprite can share one path.
 */
#include "engine/resources/ResourceCache.h"

namespace Engine {

std::optional<std::filesystem::path>
ResourceCache::Find(const std::string& path, std::initializer_list<const char*> extensions) const {
    std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) {
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    // Extensions are tried in the given order and the first existing file wins. They are appended,
    // not swapped in, so "level.1" can find "level.1.json".
    for (const char* extension : extensions) {
        std::filesystem::path file = dataDir_ / (path + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

std::shared_ptr<Asset> ResourceCache::Get(std::type_index kind, const std::string& path) const {
    auto it = entries_.find({kind, path});
    return it == entries_.end() ? nullptr : it->second;
}

void ResourceCache::Put(std::type_index kind, const std::string& path, std::shared_ptr<Asset> asset) {
    entries_[{kind, path}] = std::move(asset);
}

void ResourceCache::Forget(const Asset* asset) {
    std::erase_if(entries_, [asset](const auto& entry) { return entry.second.get() == asset; });
}

size_t ResourceCache::ReleaseUnused() {
    // Releasing a sprite can leave its texture unused, so repeat until nothing more goes.
    size_t total = 0;
    // A use count of 1 means the map's own pointer is the last one.
    while (size_t released =
               std::erase_if(entries_, [](const auto& e) { return e.second.use_count() == 1; })) {
        total += released;
    }
    return total;
}

} // namespace Engine
