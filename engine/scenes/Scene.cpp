/*
 * Gives each scene a process-wide handle and lists its root objects.
 */
#include "engine/scenes/Scene.h"

#include "engine/object/GameObject.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<uint64_t> nextHandle{1};
}

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(nextHandle++) {}

// Defined here, where GameObject is a complete type, as destroying the owned roots requires.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& r : roots_) {
        roots.push_back(r.get());
    }
    return roots;
}

} // namespace Engine
