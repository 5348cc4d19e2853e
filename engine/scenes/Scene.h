/*
 * Owns a scene's root objects and gives outside code read access, leaving changes to its friends.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: a name, a build index and its root objects in order.
class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    uint64_t handle() const { return handle_; }
    // A snapshot of borrowed pointers; the scene keeps ownership.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;
    friend struct SceneAccess;

    std::string name_;
    int buildIndex_;
    uint64_t handle_;
    // Stays false while a builder fills the scene, so until the build ends SetActiveScene refuses
    // it and UnloadSceneAsync logs an error.
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace Engine
