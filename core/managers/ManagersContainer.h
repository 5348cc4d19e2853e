#pragma once

#include "core/managers/Manager.h"
#include "core/managers/SceneSingleton.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"

#include <unordered_map>
#include <vector>

namespace Common::Managers {

// Owns every service of the game. On start it collects the managers on its child objects, depth
// first in sibling order (managers on its own object do not count), checks that each one's
// dependencies are already initialised, initialises them in that order and then raises the
// session counter. Lookups answer the manager of the exact type, else the first registered
// manager that is an instance of the requested type (remembered for later lookups).
class ManagersContainer : public SceneSingleton<ManagersContainer> {
public:
    // Inside an editor: log each initialisation and catch failures of a manager's Init.
    bool debugInEditor = false;
    // Otherwise: log each initialisation as a warning.
    bool debugAfterBuild = false;

    Manager* GetManager(const Engine::Type& managerType);
    template <class T> T* GetManager() { return dynamic_cast<T*>(GetManager(Engine::Type::Of<T>())); }
    template <class T> bool ContainsManager() { return GetManager(Engine::Type::Of<T>()) != nullptr; }
    // Every registered manager in registration (tree) order.
    std::vector<Manager*> GetManagers() const;

    // Adds a T on a new child object named after T at `siblingIndex` among the container's
    // children, unless a T is registered; answers the new manager (also appended to `added`), or
    // nullptr. The new manager is registered but not initialised.
    template <class T> T* AppendIfNotPresent(std::vector<Manager*>& added, int siblingIndex);
    // Adds the default head of the managers tree; answers the managers actually added.
    virtual std::vector<Manager*> AppendDefaultManagers();

protected:
    void Init() override;

private:
    void Collect(Engine::GameObject& object);
    void Register(Manager& manager);
    void InitialiseManagers();

    std::unordered_map<const Engine::Type*, Engine::Ref<Manager>> managersDictionary;
    std::vector<Engine::Ref<Manager>> registrationOrder;
    std::unordered_map<const Engine::Type*, Engine::Ref<Manager>> abstractManagersCache;
};

template <class T> T* ManagersContainer::AppendIfNotPresent(std::vector<Manager*>& added, int siblingIndex) {
    const Engine::Type& type = Engine::Type::Of<T>();
    if (managersDictionary.contains(&type)) {
        return nullptr;
    }
    Engine::GameObject* object = Engine::GameObject::Create(type.Name(), gameObject());
    object->SetSiblingIndex(siblingIndex);
    T* manager = object->AddComponent<T>();
    added.push_back(manager);
    Register(*manager);
    return manager;
}

} // namespace Common::Managers
