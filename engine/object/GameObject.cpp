/*
 * Keeps the scene tree: each object is owned by its parent's child list or by its scene's root
 * list, while parent_ and scene_ are plain back pointers. Moving an object means taking its owner
 * out of one list with Detach and putting it into another. Changes to the active flag or the
 * parent end in RefreshActiveInHierarchy, which updates the cached flags of the subtree and then
 * notifies the runtime. Destruction requests are passed on to the runtime.
 */
#include "engine/object/GameObject.h"

#include "engine/log/Log.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/runtime/Runtime.h"
#include "engine/transform/Transform.h"

#include <algorithm>

namespace Engine {

GameObject::GameObject(std::string name) : EngineObject(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, the transform last.
    children_.clear();
    // Popping from the back leaves the transform, which Create put first, until the end.
    while (!components_.empty()) {
        components_.pop_back();
    }
    HierarchyVersion::Bump();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    Runtime& runtime = Runtime::Current();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    // Taken before ownership moves into a sibling list; callers get this non-owning pointer.
    GameObject* object = owned.get();
    object->transform_ = transform.get();
    transform->gameObject_ = object;
    object->components_.push_back(std::move(transform));
    if (parent) {
        object->parent_ = parent;
        object->scene_ = parent->scene_;
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        Append(parent->children_, std::move(owned));
    } else {
        Scene* scene = runtime.CreationScene();
        object->scene_ = scene;
        Append(scene->roots_, std::move(owned));
    }
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    HierarchyVersion::Bump();
    Runtime::Current().OnComponentAttached(ref);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// If this object's own result is unchanged, nothing below it can change either, so the walk is
// skipped. Switching on a parent whose child has activeSelf_ false changes the parent but leaves
// that child and its subtree inactive.
void GameObject::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) {
        return;
    }
    // Parents are told before their children, in tree order.
    std::vector<Ref<GameObject>> changed;
    VisitTree(
        [&](GameObject& o) {
            // Reads the parent's flag, which the pre-order walk has already brought up to date.
            bool value = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
            if (value != o.activeInHierarchy_) {
                o.activeInHierarchy_ = value;
                changed.emplace_back(&o);
            }
        },
        true);
    Runtime& runtime = Runtime::Current();
    for (auto& ref : changed) {
        // An earlier notification may have freed this object or switched it back, so the weak
        // reference and the flag are checked again.
        if (GameObject* o = ref.Get(); o && o->activeInHierarchy_ == now) {
            now ? runtime.OnActivated(*o) : runtime.OnDeactivated(*o);
        }
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

size_t GameObject::IndexInSiblings() {
    auto& siblings = Siblings();
    // The noted place may be stale. With A, B, C at 0, 1, 2, removing B leaves C noting 2 in a
    // list of two; the check fails and the pass below renumbers C to 1.
    if (siblingIndex_ < siblings.size() && siblings[siblingIndex_].get() == this) {
        return siblingIndex_;
    }
    for (size_t i = 0; i < siblings.size(); ++i) {
        siblings[i]->siblingIndex_ = i;
    }
    return siblingIndex_;
}

void GameObject::Append(std::vector<std::unique_ptr<GameObject>>& siblings, std::unique_ptr<GameObject> object) {
    object->siblingIndex_ = siblings.size();
    siblings.push_back(std::move(object));
}

// The result is the sole owner, so dropping it destroys the object. parent_ and scene_ keep their
// old values for the caller to update.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = Siblings();
    auto it = siblings.begin() + static_cast<long>(IndexInSiblings());
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    VisitTree([scene](GameObject& o) { o.scene_ = scene; }, true);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make " + GetName() + " a child of itself or of its own descendant");
        return;
    }
    // The pose must be captured under the old parent, and Detach must run before parent_ changes,
    // because Siblings() finds the list through parent_.
    Transform::WorldPose pose = transform_->CaptureWorldPose();
    std::unique_ptr<GameObject> owned = Detach();
    parent_ = parent;
    HierarchyVersion::Bump();
    if (parent) {
        Append(parent->children_, std::move(owned));
        if (scene_ != parent->scene_) {
            SetSceneRecursive(parent->scene_);
        }
    } else {
        Append(scene_->roots_, std::move(owned));
    }
    if (worldPositionStays) {
        transform_->RestoreWorldPose(pose);
    }
    // Comes last so that the runtime is notified with the parent, scene and pose already settled.
    RefreshActiveInHierarchy();
}

int GameObject::GetSiblingIndex() const {
    return static_cast<int>(const_cast<GameObject*>(this)->IndexInSiblings());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::unique_ptr<GameObject> owned = Detach();
    // The size is read after removal: with four siblings three remain, so the index is clamped to
    // 0..3, and 3 means last. The noted places are left to IndexInSiblings to correct.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<long>(at), std::move(owned));
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) {
        o = o->parent_;
    }
    return o;
}

// Counts the object as its own child; a null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

void Destroy(GameObject* object) {
    if (object) {
        Runtime::Current().QueueDestroy(*object);
    }
}

void Destroy(Component* component) {
    if (component) {
        Runtime::Current().QueueDestroy(*component);
    }
}

void DestroyImmediate(GameObject* object) {
    if (object) {
        Runtime::Current().DestroyNow(*object);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) {
        Runtime::Current().KeepAcrossLoads(*object);
    }
}

} // namespace Engine
