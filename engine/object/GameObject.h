#pragma once

#include "engine/object/EngineObject.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Component;
class Transform;
class Scene;

// A scene object: a name, an active flag, a layer, a tag, a place in one scene's hierarchy and an
// ordered list of components, the first of which is always its Transform. Objects are made with
// GameObject::Create and owned by their parent (or their scene when they are roots); remove them
// with Destroy, which takes effect at the end of the frame.
class GameObject final : public EngineObject {
public:
    // A new active object under `parent`, or at the root of the scene that receives new objects
    // (the scene being built during a load, else the active scene).
    static GameObject* Create(std::string name = "New Game Object", GameObject* parent = nullptr);
    template <class T> static GameObject* CreateWith(std::string name, GameObject* parent = nullptr);
    // Like Create, with a transform of kind T (a Transform subclass such as RectTransform, which UI
    // objects need); transform() then answers that T.
    template <class T> static GameObject* CreateWithTransform(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer = 0;
    std::string tag = "Untagged";
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: to the root of its scene) as the last child.
    // With worldPositionStays the world position, rotation and scale are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const { return children_.at(index).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    GameObject* root();
    bool IsChildOf(const GameObject* ancestor) const;

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first in sibling order. Without
    // includeInactive, objects that are not active in the hierarchy are skipped with their subtree.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Visits this object and its descendants depth first, pre-order.
    template <class F> void VisitTree(F&& visit, bool includeInactive = true);

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;
    explicit GameObject(std::string name);
    static GameObject* Create(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy();
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    // Where the object stands among its siblings: the place noted when it joined them, checked,
    // or, when siblings before it left or the order changed since, every sibling's place noted
    // afresh in one pass.
    size_t IndexInSiblings();
    // Appends the object to its siblings and notes its place there.
    static void Append(std::vector<std::unique_ptr<GameObject>>& siblings, std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Detach();

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    size_t siblingIndex_ = 0; // a hint, see IndexInSiblings
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Deferred removal at the end of the frame (OnDisable, then OnDestroy). Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Removal now. Not from inside the object's own hooks.
void DestroyImmediate(GameObject* object);
// Moves the object's root into the scene that is never unloaded.
void DontDestroyOnLoad(GameObject* object);

// The first component of type T on an object active in the hierarchy, across the loaded scenes
// in load order (each scene's roots in order, depth first).
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace Engine

#include "engine/object/GameObject.inl"
