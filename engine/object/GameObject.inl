#pragma once

// Template members of GameObject.

#include "engine/object/Component.h"
#include "engine/object/ComponentCast.h"
#include "engine/scenes/SceneManager.h"

namespace Engine {

template <class T> GameObject* GameObject::CreateWith(std::string name, GameObject* parent) {
    GameObject* object = Create(std::move(name), parent);
    object->AddComponent<T>();
    return object;
}

template <class T> GameObject* GameObject::CreateWithTransform(std::string name, GameObject* parent) {
    static_assert(std::is_base_of_v<Transform, T>,
                  "the transform of an object derives from Engine::Transform");
    return Create(std::move(name), parent, std::make_unique<T>());
}

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->frameHooks_ = Component::FrameHooksOf<T>();
    Attach(std::move(component));
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) {
            return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) {
            found.push_back(t);
        }
    }
    return found;
}

template <class F> void GameObject::VisitTree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->VisitTree(visit, includeInactive);
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->VisitTree(
        [&found](GameObject& object) {
            auto own = object.GetComponents<T>();
            found.insert(found.end(), own.begin(), own.end());
        },
        includeInactive);
    return found;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (includeInactive || o->activeInHierarchy_) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Scene* scene : SceneManager::LoadedScenesWithPersistent()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            auto own = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), own.begin(), own.end());
        }
    }
    return found;
}

template <class T> T* FindObjectOfType(bool includeInactive) {
    for (Scene* scene : SceneManager::LoadedScenesWithPersistent()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace Engine
